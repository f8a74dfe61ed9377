/*
 * Brings the game up in eight stages, one for each call of `runStage`. The caller repeats that
 * call until `isDone`, and `loadingStage_` alone records how far the start has come. The order
 * matters: the question bank starts reading first, holdings and progress are loaded before the
 * profile is restored and the session reported, and the `loaded` event goes out before the venue
 * scene opens.
 */
#include "app/startup/loader.hpp"

#include <array>

#include "ads/ads.hpp"
#include "app/developer/devDevices.hpp"
#include "app/developer/frameMeter.hpp"
#include "app/modules/modules.hpp"
#include "app/modules/sceneNames.hpp"
#include "app/modules/shellEvents.hpp"
#include "app/services/noticeHandler.hpp"
#include "platform/device/device.hpp"
#include "platform/device/settings.hpp"
#include "platform/json/json.hpp"
#include "platform/platform.hpp"
#include "platform/scenes/scenes.hpp"
#include "player/player.hpp"
#include "player/profile.hpp"
#include "player/shell.hpp"
#include "questions/questions.hpp"
#include "server/server.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/net/analytics.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"

namespace vantoro {
namespace {

/// One a frame. The question bank is read and parsed on another thread from the first stage on, and
/// bound to the seats a frame before the venue is built, so that the two do not weigh on the same
/// frame.
enum class LoaderStage { services, analytics, holdings, progress, meter, profile, loaded, venue };

/// The splash's step after each stage. The gap leaves room for a check-in's steps.
constexpr std::array tracerAfterStage{1, 2, 3, 4, 5, 19, 19, 20};

}  // namespace

// The table of splash steps sets the number of stages, so a new stage needs an entry there as well
// as a case in `runStage`. Without the entry, loading would count as done one stage early.
bool Loader::isDone() const {
  return loadingStage_ == std::ssize(tracerAfterStage);
}

// Must not be called once `isDone` holds: no case would match, and the bounds-checked lookup at
// the end would throw.
void Loader::runStage() {
  game_.shell.updateLoadingDots();
  switch (static_cast<LoaderStage>(loadingStage_)) {
    case LoaderStage::services: prepareServices(); break;
    case LoaderStage::analytics: game_.context.analytics.start(); break;
    case LoaderStage::holdings: game_.player.loadHoldings(); break;
    case LoaderStage::progress: game_.player.loadProgress(); break;
    case LoaderStage::meter:
      if (game_.context.config.isDebug) meter_.create();
      break;
    case LoaderStage::profile: restoreProfile(); break;
    // The question wiring formats the bank on this event and the overlay wiring shows the balance,
    // so both the reading of the bank and the holdings have to come in earlier stages.
    case LoaderStage::loaded: game_.events.loaded.emit(); break;
    case LoaderStage::venue: enterVenue(); break;
  }
  // Shown only after the stage's work has returned. After `profile`, which is stage 5, the splash
  // goes to step 19 and the counter to 6.
  game_.shell.setTracer(tracerAfterStage.at(loadingStage_++));
}

void Loader::prepareServices() {
  game_.questions->questionManager.readAhead();
  cancelLocalNotices(game_.context);
}

void Loader::restoreProfile() {
  // A reference, so the checks below see the account as it stands after the restoring calls, not
  // as it was on entry.
  const LoginState& login = game_.context.login;
  game_.player.restoreProfile();
  game_.server.remoteConnect->finishLogOut();
  game_.ads.rewards.startRun();

  if (parseNumber(login.account.userID) > 0) game_.ads.supportDesk->setUser(login.account.userID);
  reportSession();
  game_.server.remoteConnect->updatePushsettings();
  if (login.account.hasLoggedIn) {
    game_.events.loginRestored.emit();
    game_.ads.googleAnalytics->cancelCacheDump();
  }
}

// Needs the restored account, because its user ID goes into the start call. Where that start is
// skipped the events below are still logged, so they need no platform check of their own.
void Loader::reportSession() {
  const Context& context = game_.context;
  const InstallRecord& install = game_.player.progress().install;
  const GameConfig& config = context.config;
  const LoginState& login = context.login;
  const Settings& settings = context.platform.settings;
  GoogleAnalytics& measurement = *game_.ads.googleAnalytics;

  // A client that is never started sends nothing.
  if (!config.isSimulator && !config.isWindowsPhone()) {
    measurement.start({.propertyId = settings.text("analyticsPropertyId"),
                       .clientId = install.googleCID,
                       .documentHost = settings.text("analyticsDocumentHost"),
                       .appName = context.unique.key(),
                       .appVersion = config.versionNumber,
                       .userId = login.account.userID,
                       .appId = context.unique.bundleID});
  }
  // An install whose device is unknown does not consult the device list at all and reports no
  // developer build.
  if (install.deviceid != unknownDevice &&
      DevDevices(settings).isDevDevice(context.platform.device.id)) {
    context.analytics.logEvent("DeveloperBuild", {{"device_id", install.deviceid}});
    measurement.logEvent({.category = "DeveloperBuild",
                          .label = "developer build",
                          .action = "load",
                          .value = install.deviceid,
                          .screen = "Home"});
  }
  measurement.logEvent({.category = "Session",
                        .label = install.firstEverOpen ? "first time opened" : "start",
                        .action = "open",
                        .value = std::to_string(install.sessionCount),
                        .screen = "Home",
                        .sc = "start"});
}

void Loader::enterVenue() {
  game_.context.platform.scenes.gotoScene(venueSceneName);
}

}  // namespace vantoro
