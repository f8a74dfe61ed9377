#pragma once

#include "platform/display/scope.hpp"
#include "platform/services/gameNetwork.hpp"

namespace vantoro {

class LoginOwner;
class NetworkLogin;
struct Modules;

/// Signing in to Google's game network. A player who has refused is not asked again unbidden.
class PlayGamesSignIn {
public:
  PlayGamesSignIn(Modules& game, NetworkLogin& login);

  void open(bool isUserInitiated);

private:
  void initialise();
  void signIn(bool isUserInitiated);
  void onRefused(bool isOnline);
  void loadLocalPlayer();
  void showAchievements();

  Modules& game_;
  NetworkLogin& login_;
  LoginOwner& owner_;
  GameNetwork& network_;
  bool isInitialised_ = false;
  Scope scope_;
};

}  // namespace vantoro
