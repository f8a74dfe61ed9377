/*
 * Starts GameCircle and then asks it for the player's profile, which is what confirms the sign-in.
 * openUnasked() and openForPlayer() both lead to initialise() or checkReadiness(), and onAnswer()
 * closes either step. isManualOpen_ tells the two openings apart when init() answers, and isBusy_
 * turns away further requests from the player meanwhile. onProfileTimeOut() steps in when no
 * profile has come after 1.5 seconds.
 */
#include "app/services/gameCircleSignIn.hpp"

#include "app/modules/modules.hpp"
#include "app/services/networkLogin.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "player/shell.hpp"
#include "server/server.hpp"
#include "shared/state/loginState.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {

GameCircleSignIn::GameCircleSignIn(Modules& game, NetworkLogin& login)
    : game_(game),
      login_(login),
      owner_(game.server.login),
      network_(*game.context.platform.services.gameCircle),
      scope_(game.context.scheduler) {}

void GameCircleSignIn::openUnasked() {
  if (!network_.isAvailable()) return;
  if (network_.isReady()) {
    checkReadiness();
  } else {
    isManualOpen_ = false;
    initialise();
  }
}

void GameCircleSignIn::openForPlayer() {
  if (isBusy_ || !network_.isAvailable()) return;
  isManualOpen_ = true;
  game_.context.sound.play(Sfx::UIPress);

  const bool isSignedIn = owner_.state().gameNetwork.usingGameCircle;
  const bool isReady = network_.isReady();
  if (isSignedIn && isReady) {
    network_.showAchievements();
  } else {
    isBusy_ = true;
    // Signed in but not ready does both, starting the network and checking a second later. Ready
    // but not signed in only checks, and neither of the two only starts it.
    if (!isReady) initialise();
    if (isSignedIn || isReady) checkReadinessAfter(1s);
  }
  if (isSignedIn || isReady) owner_.skipRecheckOnReturn();
}

void GameCircleSignIn::initialise() {
  network_.init(scope_.guard([this](GameNetwork::InitResult result) {
    const bool hasStarted = result != GameNetwork::InitResult::failed;
    if (hasStarted) login_.state.phase = GameNetworkState::Phase::initialised;
    // Has to be read before onAnswer() clears isManualOpen_. An unasked start counts the player as
    // using GameCircle straight away, which lets the reporter choose it; onProfileTimeOut() takes
    // that back.
    if (hasStarted && !isManualOpen_) {
      owner_.setUsingGameNetwork(UserType::gamecircle, true);
      checkReadinessAfter(2s);
      login_.reporter.sendUnsentAchievements();
    }
    onAnswer(hasStarted);
  }));
}

void GameCircleSignIn::checkReadinessAfter(Milliseconds delay) {
  scope_.after(delay, [this] { checkReadiness(); });
}

void GameCircleSignIn::checkReadiness() {
  constexpr int mostFailedChecks = 20;
  if (!network_.isReady()) {
    if (failedChecks_++ <= mostFailedChecks) return;
    failedChecks_ = 0;
    isBusy_ = false;
    return;
  }
  isBusy_ = true;
  // The old time-out goes first, so that just one runs. The new one is armed before the request,
  // so that an answer which comes at once can cancel it through onAnswer().
  profileTimer_.cancel();
  profileTimer_ = scope_.after(1500ms, [this] { onProfileTimeOut(); });
  network_.loadLocalPlayer(scope_.guard([this](const std::optional<NetworkPlayer>& player) {
    if (player) onProfile(*player);
    onAnswer(player.has_value());
  }));
}

void GameCircleSignIn::onProfileTimeOut() {
  isBusy_ = false;
  owner_.setUsingGameNetwork(UserType::gamecircle, false);
  game_.shell.runPostLoadCallback();
  // The overlay is where the player signs in.
  if (owner_.takeManualGCRequest()) network_.showAchievements();
}

void GameCircleSignIn::onProfile(const NetworkPlayer& player) {
  owner_.setUsingGameNetwork(UserType::gamecircle, true);
  login_.state.gameCircleFallback = false;
  const LinkedSocial& link = login_.link(UserType::gamecircle, player, /*refresh=*/true);
  owner_.nameGameNetworkPlayer(UserType::gamecircle, player.id, player.alias);
  // A logged-in player whose link already holds an id needs no new server login.
  if (!link.playerID || !owner_.state().account.hasLoggedIn)
    login_.logInToServer(UserType::gamecircle);
}

void GameCircleSignIn::onAnswer(bool isSuccess) {
  profileTimer_.cancel();
  if (isSuccess) {
    owner_.setManualGCRequest(false);
  } else {
    game_.shell.runPostLoadCallback();
    // Lets the reporter try GameCircle without a confirmed sign-in, until onProfile() clears it.
    if (!owner_.state().gameNetwork.usingGameCircle) login_.state.gameCircleFallback = true;
  }
  isManualOpen_ = isBusy_ = false;
}

}  // namespace vantoro
