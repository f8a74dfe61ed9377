/*
 * Runs the debug actions of spare game pad buttons on the player's holdings, and wipes the saves.
 * A key without a case does nothing, so a caller need not sort the keys first.
 */
#include "overlay/cursor/remoteCheats.hpp"

#include "ads/adRewards.hpp"
#include "overlay/base/overlayHost.hpp"
#include "overlay/cursor/cursorModules.hpp"
#include "overlay/topbar/headerItems.hpp"
#include "platform/device/lifecycle.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "shared/state/context.hpp"

namespace vantoro {
namespace {

constexpr int creditsPerRewardUnit = 50;

}  // namespace

void runRemoteCheat(const CursorModules& game, RemoteKey key) {
  ConsumableData& holdings = game.player.consumableData;
  switch (key) {
    case RemoteKey::rightJoystickButton: game.headerItems.rechargeAdTokens(); break;
    case RemoteKey::leftShoulderButton1:
      holdings.askFriend = holdings.fiftyfifties = holdings.instantWins = 0;
      game.player.updateCredits(-holdings.playerCredits);
      // Comes after both changes, so that the save has the emptied helps and the new credits
      // together.
      game.player.saveGameData();
      break;
    case RemoteKey::rightShoulderButton1:
      // A current advert reward of 3 pays 150.
      game.host.payReward(creditsPerRewardUnit * game.adRewards.currentAdvertReward());
      game.player.saveGameData();
      break;
    default: break;
  }
}

void wipeSavesAndQuit(const CursorModules& game) {
  // The data has to go first, while the program is sure to be running.
  game.host.removeData();
  game.context.platform.lifecycle.requestExit();
}

}  // namespace vantoro
