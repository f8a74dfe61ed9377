/*
 * Takes the player through Google's sign-in, or shows the achievements when that is already done.
 * open() picks the step, and each later step runs from the callback of the one before: initialise,
 * sign in, load the local player, log in to the server. The refusal and the network in use are
 * kept in the LoginOwner, while NetworkLogin is told how the attempt ended.
 */
#include "app/services/playGamesSignIn.hpp"

#include "app/modules/modules.hpp"
#include "app/modules/shellEvents.hpp"
#include "app/services/networkLogin.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
#include "server/server.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/loginState.hpp"
#include "shared/widgets/phraseAlert.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {

PlayGamesSignIn::PlayGamesSignIn(Modules& game, NetworkLogin& login)
    : game_(game),
      login_(login),
      owner_(game.server.login),
      network_(*game.context.platform.services.playGames),
      scope_(game.context.scheduler) {}

void PlayGamesSignIn::open(bool isUserInitiated) {
  if (isUserInitiated) {
    // A player who asks for the sign-in takes back an earlier refusal; without this the refusal
    // test below would end the call.
    owner_.setRejectedGameNetwork(false);
    game_.player.saveGameData();
  }
  game_.context.sound.play(Sfx::UIPress);

  if (owner_.state().gameNetwork.usingGooglePlayGameServices && network_.isReady()) {
    showAchievements();
  } else if (owner_.state().gameNetwork.userRejectedGameNetworkLogin) {
    // Reached only when the call was not the player's own, since the refusal has been cleared
    // otherwise.
    return;
  } else if (isInitialised_) {
    owner_.setUserType(UserType::gameservices);
    signIn(isUserInitiated);
  } else {
    initialise();
  }
}

void PlayGamesSignIn::initialise() {
  network_.init(scope_.guard([this](GameNetwork::InitResult result) {
    using enum GameNetworkState::Phase;
    // Any result but failed counts as initialised. The flag outlives this attempt, so a later
    // open() goes straight to signIn(), while after a failure it initialises again.
    isInitialised_ = result != GameNetwork::InitResult::failed;
    login_.state.phase = isInitialised_ ? initialised : uninitialised;
    // The sign-in that follows initialising is passed as user-initiated, however open() was
    // called. A failure ends the login here, as no later callback will.
    isInitialised_ ? signIn(true) : login_.finishGameNetworkLogin();
  }));
}

void PlayGamesSignIn::signIn(bool isUserInitiated) {
  network_.signIn(isUserInitiated, scope_.guard([this](bool isSignedIn) {
    if (isSignedIn) {
      scope_.after(1s, [this] { loadLocalPlayer(); });
    } else {
      game_.context.connectivity.hasInternet(scope_, Connectivity::Host::resolver,
                                             [this](bool isOnline) { onRefused(isOnline); });
    }
  }));
}

/// A failure without a network is not the player's refusal.
void PlayGamesSignIn::onRefused(bool isOnline) {
  // Offline the flag is left as it was, so an unbidden open() may try again later.
  if (isOnline) {
    owner_.setRejectedGameNetwork(true);
    game_.player.saveGameData();
  }
  showOkAlert(game_.context, scope_, "loginFail",
              game_.context.phrases(isOnline ? "loginUseGPGS" : "checkInternetTry"));
  login_.finishGameNetworkLogin();
}

void PlayGamesSignIn::loadLocalPlayer() {
  network_.loadLocalPlayer(scope_.guard([this](const std::optional<NetworkPlayer>& player) {
    // Without a player nothing is linked or sent to the server; only the shell's waiting callback
    // runs.
    if (!player) {
      game_.shell.runPostLoadCallback();
      return;
    }
    // The network and the player's id and alias are recorded before the event and the server
    // login, so both find them in place.
    owner_.setUsingGameNetwork(UserType::gameservices, true);
    owner_.nameGameNetworkPlayer(UserType::gameservices, player->id, player->alias);
    login_.link(UserType::gameservices, *player);
    game_.events.signedInToGoogle.emit();
    login_.logInToServer(UserType::gameservices);
  }));
}

void PlayGamesSignIn::showAchievements() {
  game_.events.signedInToGoogle.emit();
  owner_.skipRecheckOnReturn();
  // A linked account that has no player id yet is loaded again, which fills in the id.
  const auto isUnconfirmed = [](const LinkedSocial& link) {
    return link.network == UserType::gameservices && !link.playerID;
  };
  if (std::ranges::any_of(owner_.state().account.linkedSocials, isUnconfirmed)) loadLocalPlayer();
  // Announced before the achievements open, so that the shell already knows the cause if they send
  // the game to the background.
  game_.shell.expectBackground(BackgroundCause::gameNetwork);
  network_.showAchievements();
}

}  // namespace vantoro
