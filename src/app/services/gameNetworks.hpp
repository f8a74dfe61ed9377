#pragma once

#include "app/services/gameCenterSignIn.hpp"
#include "app/services/gameCircleSignIn.hpp"
#include "app/services/networkLogin.hpp"
#include "app/services/playGamesSignIn.hpp"

namespace vantoro {

/// The platforms' game networks: signing in, and reporting achievements.
class GameNetworks {
public:
  explicit GameNetworks(Modules& game) : game_(game) {}

  /// Opens this platform's network without the player asking. Only the first call of a run does.
  void openGameNetworks();

  void openGC(bool isUserInitiated) { gameCenter_.open(isUserInitiated); }
  void openGPGS(bool isUserInitiated) { playGames_.open(isUserInitiated); }
  void openAmazonGameCircle() { gameCircle_.openForPlayer(); }

  void updateAchievements(int index, bool showBanner) {
    login_.reporter.updateAchievements(index, showBanner);
  }

private:
  void tryToOpenGameNetworks();

  Modules& game_;
  NetworkLogin login_{game_};
  GameCenterSignIn gameCenter_{game_, login_};
  PlayGamesSignIn playGames_{game_, login_};
  GameCircleSignIn gameCircle_{game_, login_};
  bool hasLoadedGameNetworks_ = false;
};

}  // namespace vantoro
