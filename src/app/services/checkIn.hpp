#pragma once

#include "platform/display/scope.hpp"

namespace vantoro {

class GameNetworks;
class HandlerSlot;
struct Modules;

/// Everything that needs the network waits until the venue shows. Then a player who has logged in
/// is checked in with the game server, again and again until that succeeds; the game plays on.
class CheckIn {
public:
  CheckIn(Modules& game, GameNetworks& networks, const HandlerSlot& postLoadCallback);

  void postLoadConnections();
  /// One silent attempt, after an absence.
  void checkInAgain() { authenticate(true); }
  void cancelPeriodicAuthentication() { periodicCheckIn_.cancel(); }

private:
  void reportInstall();
  void startAdvertServices();
  void tick();
  void authenticate(bool offersReconnect);
  void continueWithoutCheckIn(bool offersReconnect);
  void onCheckInDone();

  Modules& game_;
  GameNetworks& networks_;
  const HandlerSlot& postLoadCallback_;
  bool postLoadPending_ = true;
  Task periodicCheckIn_;
  Scope scope_;
};

}  // namespace vantoro
