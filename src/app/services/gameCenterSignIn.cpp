/*
 * Takes Game Center through its phases: open() acts on the present phase and on whether the player
 * asked, and the result of init() leads to the next one. A ready result still needs the local
 * player to be loaded before onAuthenticated() marks the network as used and logs in to the
 * server. isInitPending_ keeps a second init() from starting before the first has answered.
 */
#include "app/services/gameCenterSignIn.hpp"

#include "app/modules/modules.hpp"
#include "app/services/networkLogin.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "player/shell.hpp"
#include "server/server.hpp"
#include "shared/state/loginState.hpp"
#include "shared/util/text.hpp"
#include "shared/widgets/phraseAlert.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {

GameCenterSignIn::GameCenterSignIn(Modules& game, NetworkLogin& login)
    : game_(game),
      login_(login),
      owner_(game.server.login),
      network_(*game.context.platform.services.gameCenter),
      scope_(game.context.scheduler) {}

void GameCenterSignIn::open(bool isUserInitiated) {
  using enum GameNetworkState::Phase;
  const Context& context = game_.context;
  if (isInitPending_) return;
  // Lifted before anything is asked for, because onInitResult() drops results while the
  // restriction is on.
  owner_.setRestrictGameNetworkCallback(false);

  const GameNetworkState::Phase phase = login_.state.phase;
  // fail() brings the phase back to uninitialised, so a player who then asks gets this alert,
  // while an unasked open() may try init() again.
  if (phase == uninitialised && isUserInitiated && !owner_.state().gameNetwork.usingGameCenter) {
    showOkAlert(context, scope_, "loginFail", context.phrases("loginUseGCSett"));
  } else if (phase == uninitialised && !context.unique.blockGameCenter) {
    isInitPending_ = true;
    network_.init(scope_.guard([this](GameNetwork::InitResult result) { onInitResult(result); }));
  } else if (phase == showSignInUI && isUserInitiated &&
             !owner_.state().gameNetwork.usingGameCenter) {
    network_.signIn(true, [](bool) {});  // The outcome comes as another result of init().
  } else if (phase == initialised && isUserInitiated &&
             owner_.state().gameNetwork.usingGameCenter) {
    owner_.skipRecheckOnReturn();
    context.sound.play(Sfx::UIPress);
    network_.showAchievements();
  }
}

void GameCenterSignIn::onInitResult(GameNetwork::InitResult result) {
  // Cleared ahead of the early return, or one dropped result would make open() turn away every
  // later request.
  isInitPending_ = false;
  if (owner_.state().gameNetwork.restrictGameNetworkCallback ||
      game_.shell.isBackgroundExpected(BackgroundCause::socialShare))
    return;

  if (result == GameNetwork::InitResult::needsSignIn) {
    login_.state.phase = GameNetworkState::Phase::showSignInUI;
    // The player may take long to sign in or never do so, so a first attempt ends here instead of
    // holding up what follows loading.
    login_.finishGameNetworkLogin();
  } else if (result == GameNetwork::InitResult::ready) {
    network_.loadLocalPlayer(scope_.guard([this](const std::optional<NetworkPlayer>& player) {
      player ? onAuthenticated(*player) : fail();
    }));
  } else {
    fail();
  }
}

void GameCenterSignIn::onAuthenticated(const NetworkPlayer& player) {
  login_.state.phase = GameNetworkState::Phase::initialised;
  owner_.setUsingGameNetwork(UserType::gamecenter, true);
  // An id of "G:12" is passed on as "12". The link below then takes the id held in the login
  // state, not player.id.
  owner_.nameGameNetworkPlayer(UserType::gamecenter, replaceAll(player.id, "G:", ""), player.alias);
  login_.link(UserType::gamecenter, {owner_.state().gameNetwork.iOSUserID, player.alias});
  login_.logInToServer(UserType::gamecenter);
}

void GameCenterSignIn::fail() {
  login_.state.phase = GameNetworkState::Phase::uninitialised;
  owner_.setUsingGameNetwork(UserType::gamecenter, false);
  login_.finishGameNetworkLogin();
}

}  // namespace vantoro
