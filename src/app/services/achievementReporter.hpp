#pragma once

#include "platform/display/scope.hpp"

namespace vantoro {

class GameNetwork;
struct Modules;

/// What is known about the game networks in this run.
struct GameNetworkState {
  enum class Phase { uninitialised, showSignInUI, initialised };

  Phase phase = Phase::uninitialised;
  /// GameCircle failed to start for a player who is not signed in; reports are still tried on it.
  bool gameCircleFallback = false;
};

/// Reports achievements to whichever game network is in use, and queues them while none is.
class AchievementReporter {
public:
  AchievementReporter(Modules& game, const GameNetworkState& state);

  void updateAchievements(int index, bool showBanner);
  /// Sends the queue and then, in batches over some seconds, every achievement that is held.
  void sendUnsentAchievements();

private:
  /// Null while reports must wait.
  GameNetwork* networkInUse() const;
  void resendAchievements();

  Modules& game_;
  const GameNetworkState& state_;
  Scope scope_;
};

}  // namespace vantoro
