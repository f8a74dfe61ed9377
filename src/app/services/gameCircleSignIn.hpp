#pragma once

#include "platform/display/scope.hpp"
#include "platform/services/gameNetwork.hpp"

namespace vantoro {

class LoginOwner;
class NetworkLogin;
struct Modules;

/// Signing in to Amazon's game network, which may never answer for a player who is not signed in.
class GameCircleSignIn {
public:
  GameCircleSignIn(Modules& game, NetworkLogin& login);

  void openUnasked();
  void openForPlayer();

private:
  void initialise();
  void checkReadinessAfter(Milliseconds delay);
  void checkReadiness();
  void onProfileTimeOut();
  void onProfile(const NetworkPlayer& player);
  void onAnswer(bool isSuccess);

  Modules& game_;
  NetworkLogin& login_;
  LoginOwner& owner_;
  GameNetwork& network_;
  bool isBusy_ = false;
  bool isManualOpen_ = false;
  int failedChecks_ = 0;
  Task profileTimer_;
  Scope scope_;
};

}  // namespace vantoro
