#pragma once

#include "app/services/achievementReporter.hpp"
#include "shared/kinds/userType.hpp"

namespace vantoro {

struct LinkedSocial;
struct NetworkPlayer;

/// What signing in has in common on the three game networks: linking the account, logging in to the
/// game server with it, and ending the attempt.
class NetworkLogin {
public:
  explicit NetworkLogin(Modules& game);

  /// The first attempt ever ends with the server's answer, or after ten seconds without one.
  void beginFirstEver();
  bool isFirstEver() const { return isFirstEver_; }
  /// Ends an attempt, so that the venue goes on with what follows loading.
  void finishGameNetworkLogin();

  /// Links the account or, for one linked before, soon sends the achievements that it has missed.
  /// `refresh` gives one linked before the player's new id and name.
  const LinkedSocial& link(UserType network, const NetworkPlayer& player, bool refresh = false);
  void logInToServer(UserType network);

  GameNetworkState state;
  AchievementReporter reporter;

private:
  Modules& game_;
  bool isFirstEver_ = false;
  Task timeOut_;
  Scope scope_;
};

}  // namespace vantoro
