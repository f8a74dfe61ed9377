#include "app/services/gameNetworks.hpp"

#include <utility>

#include "app/modules/modules.hpp"
#include "player/player.hpp"
#include "server/server.hpp"
#include "shared/state/context.hpp"
#include "shared/state/globals.hpp"

namespace vantoro {

void GameNetworks::openGameNetworks() {
  Globals& globals = game_.context.globals;
  if (std::exchange(game_.player.frameState.hasLoadedGameNetworks, true)) return;
  const bool hasFailedBefore = game_.server.login.startGameNetworks();
  if (globals.firstEverOpen || hasFailedBefore) login_.beginFirstEver();
  tryToOpenGameNetworks();
}

void GameNetworks::tryToOpenGameNetworks() {
  Globals& globals = game_.context.globals;
  if (globals.isAndroid() && globals.isAmazon) {
    gameCircle_.openUnasked();
  } else if (globals.isAndroid() || globals.isIOS()) {
    game_.server.login.requestGameNetwork();
    game_.player.saveGameData();
    globals.isIOS() ? openGC(false) : openGPGS(false);
  } else if (login_.isFirstEver()) {
    login_.finishGameNetworkLogin();
  }
}

}  // namespace vantoro
