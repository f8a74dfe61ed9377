#pragma once

#include "platform/display/scope.hpp"
#include "platform/services/gameNetwork.hpp"

namespace vantoro {

class LoginOwner;
class NetworkLogin;
struct Modules;

/// Signing in to Apple's game network, which does so by itself as it starts.
class GameCenterSignIn {
public:
  GameCenterSignIn(Modules& game, NetworkLogin& login);

  void open(bool isUserInitiated);

private:
  void onInitResult(GameNetwork::InitResult result);
  void onAuthenticated(const NetworkPlayer& player);
  void fail();

  Modules& game_;
  NetworkLogin& login_;
  LoginOwner& owner_;
  GameNetwork& network_;
  bool isInitPending_ = false;
  Scope scope_;
};

}  // namespace vantoro
