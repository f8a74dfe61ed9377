/*
 * Runs the application around the screens: start-up, the callback kept for after loading, and the
 * wiping of progress or saved files. Start-up has two stages: startUp() shows the splash and hands
 * startApp() to the start screens, and the keys, system events and frame loop begin only when that
 * callback runs.
 */
#include "app/gameShell.hpp"

#include "platform/core/log.hpp"
#include "platform/device/lifecycle.hpp"
#include "platform/platform.hpp"
#include "platform/services/sensors.hpp"
#include "platform/services/services.hpp"
#include "player/player.hpp"
#include "player/progressReset.hpp"
#include "server/server.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/visibleArea.hpp"

namespace vantoro {

GameShell::GameShell(Context& context, VisibleArea& screen, DebugSwitches& debug, Player& player,
                     Server& server, Ads& ads)
    : game_{context, player, server, ads, *this, events_},
      debug_(debug),
      orientation_{game_, screen, startScreens_} {}

void GameShell::startUp() {
  constexpr double accelerometerHertz = 60;
  const Context& context = game_.context;
  context.log.write("version " + context.config.versionNumber);
  context.log.write(context.screen.isTV ? "TV" : "Device");
  if (!context.screen.isTV)
    context.platform.services.accelerometer->setFrequency(accelerometerHertz);

  splash_.create();
  notices_.start();
  startScreens_.decide([this] { startApp(); });
  notices_.handleLaunchNotice();
  if (const auto& url = context.platform.lifecycle.launchUrl()) systemEvents_.parseLaunchUrl(*url);
  notices_.registerForRemoteNotices();
}

void GameShell::startApp() {
  keys_.enableSoon();
  systemEvents_.start();
  frameLoop_.start();
}

void GameShell::setPostLoadCallback(std::function<void()> callback) {
  postLoadCallback_.set(std::move(callback));
}

void GameShell::runPostLoadCallback() {
  // The stored callback is swapped out before it is called, so it runs once, and one that it sets
  // itself is kept for the next time.
  std::exchange(postLoadCallback_, {}).call();
}

void GameShell::confirmedReset() {
  const LoginState& login = game_.context.login;
  resetProgress(game_.context, game_.player, false);
  events_.progressReset.emit();
  game_.server.login.advanceSaveVersion();
  // The server is told only when the account has logged in, has checked in and there is internet;
  // the local reset and the reload happen regardless. The save version is advanced before the
  // update is sent.
  if (login.account.hasLoggedIn && login.account.checkedInServer &&
      game_.context.connectivity.hasInternet()) {
    game_.server.remoteConnect->updatePlayer({}, false);
  }
  debugReloadGame();
}

void GameShell::removeData() {
  debug_.shouldWipeSandbox = true;
  // The loop is stopped and the player's changes are forgotten before the files are removed.
  frameLoop_.stop();
  game_.player.forgetChanges();
  removeSavedFiles(game_.context);
}

}  // namespace vantoro
