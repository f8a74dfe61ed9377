/*
 * Runs the network work that waits until loading is over: the install report, the check-in with
 * the game server, then the advert services and the postLoad event. A check-in attempt is answered
 * in onCheckInDone() or continueWithoutCheckIn(), and both start the energy credit check and open
 * the game networks. postLoadPending_ lets the sequence run once per object, while
 * hasRegisteredInstallTime_ outlives the run through readProfile() and writeProfile().
 */
#include "app/services/checkIn.hpp"

#include "ads/ads.hpp"
#include "app/modules/modules.hpp"
#include "app/modules/shellEvents.hpp"
#include "app/services/gameNetworks.hpp"
#include "platform/json/json.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
#include "server/server.hpp"
#include "shared/state/backKey.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/util/debugLog.hpp"
#include "shared/widgets/spinner.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds checkInInterval = 10s;
constexpr const char* registeredKey = "hasRegisteredInstallTime";

}  // namespace

CheckIn::CheckIn(Modules& game, GameNetworks& networks, const HandlerSlot& postLoadCallback)
    : game_(game),
      networks_(networks),
      postLoadCallback_(postLoadCallback),
      scope_(game.context.scheduler) {}

void CheckIn::postLoadConnections() {
  // The exchange clears the flag as it reads it, so a second call goes no further than the
  // post-load callback.
  if (!std::exchange(postLoadPending_, false)) {
    game_.shell.runPostLoadCallback();
    return;
  }
  const Context& context = game_.context;
  context.dprnt("postLoadConnections start");
  // It is the callback that hides the spinner.
  if (postLoadCallback_) context.spinner.show();
  if (context.screen.isTV) game_.server.remoteConnect->downloadHomePageImage();
  reportInstall();

  if (!context.login.account.hasLoggedIn) {
    continueWithoutCheckIn(false);
  } else if (context.login.account.canRecheckServerData) {
    periodicCheckIn_ = scope_.every(checkInInterval, [this] { tick(); });
    tick();
  } else {
    game_.events.networkStatus.emit(false);
    continueWithoutCheckIn(true);
  }

  startAdvertServices();
  game_.events.postLoad.emit();
  context.dprnt("postLoadConnections end");
}

void CheckIn::readProfile(Json& profile, const Json& /*unlockData*/) {
  hasRegisteredInstallTime_ = profile[registeredKey].isTruthy();
}

void CheckIn::writeProfile(Json& profile) const {
  if (hasRegisteredInstallTime_) profile.set(registeredKey, true);
}

void CheckIn::reportInstall() {
  if (hasRegisteredInstallTime_ || game_.context.config.isSimulator) return;
  game_.server.remoteConnect->trackAttribution({});
  // Set before the save is requested, since writeProfile() writes the key only while the flag is
  // true.
  hasRegisteredInstallTime_ = true;
  game_.player.requestSave({SavedFile::profile});
}

void CheckIn::startAdvertServices() {
  if (game_.context.screen.isTV) {
    game_.ads.tvAdManager->init();
  } else {
    game_.ads.fyberManager->init();
    game_.ads.supportDesk->init();
  }
}

// A success does not stop the timer: checkedInServer makes later ticks return at once, until
// cancelPeriodicAuthentication() ends them.
void CheckIn::tick() {
  const LoginState& login = game_.context.login;
  if (!login.account.hasLoggedIn || login.account.checkedInServer) return;
  // The attempt on its way ends by itself, and the player's choice of a save comes first.
  if (game_.server.remoteConnect->isCheckingIn() || game_.server.remoteConnect->isChoosingSave())
    return;
  game_.events.checkInStarted.emit();
  authenticate(false);
}

// The flag matters only when the attempt fails. Ticks pass false, which leaves syncingStatus out,
// so that a failure every ten seconds does not announce itself there; checkInAgain() passes true.
void CheckIn::authenticate(bool offersReconnect) {
  game_.server.remoteConnect->authenticate(
      scope_.guard([this, offersReconnect] { continueWithoutCheckIn(offersReconnect); }),
      scope_.guard([this] { onCheckInDone(); }), true);
}

void CheckIn::continueWithoutCheckIn(bool offersReconnect) {
  Player& player = game_.player;
  if (offersReconnect) game_.events.syncingStatus.emit(false);
  player.energy.onStartCreditCheck();
  // Failed ticks can come here again and again, so the exchange brings the bar back at most once
  // after each resumed().
  if (std::exchange(isResuming_, false)) player.energy.activateZBBar();
  game_.events.checkInGivenUp.emit(offersReconnect);
  // After the first call of a run this returns at once.
  networks_.openGameNetworks();
}

void CheckIn::onCheckInDone() {
  game_.events.syncingStatus.emit(false);
  game_.shell.reloadScene();
  game_.player.energy.onStartCreditCheck();
  networks_.openGameNetworks();
}

}  // namespace vantoro
