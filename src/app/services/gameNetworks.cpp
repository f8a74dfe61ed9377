/*
 * Opens the one game network that fits the platform, at most once per object, with a time-out
 * armed beforehand when the attempt counts as the first ever.
 */
#include "app/services/gameNetworks.hpp"

#include <utility>

#include "app/modules/modules.hpp"
#include "player/player.hpp"
#include "server/server.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {

void GameNetworks::openGameNetworks() {
  if (std::exchange(hasLoadedGameNetworks_, true)) return;
  const bool hasFailedBefore = game_.server.login.startGameNetworks();
  if (game_.player.progress().install.firstEverOpen || hasFailedBefore) login_.beginFirstEver();
  tryToOpenGameNetworks();
}

void GameNetworks::tryToOpenGameNetworks() {
  const GameConfig& config = game_.context.config;
  // Amazon is tested first, since the next branch takes any Android build and would open Google
  // Play Games for it.
  if (config.isAndroid() && config.isAmazon) {
    gameCircle_.openUnasked();
  } else if (config.isAndroid() || config.isIOS()) {
    game_.server.login.requestGameNetwork();
    game_.player.saveGameData();
    config.isIOS() ? openGC(false) : openGPGS(false);
  } else if (login_.isFirstEver()) {
    login_.finishGameNetworkLogin();
  }
}

}  // namespace vantoro
