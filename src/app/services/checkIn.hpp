#pragma once

#include "platform/display/scope.hpp"
#include "player/profileSection.hpp"

namespace vantoro {

class GameNetworks;
class HandlerSlot;
struct Modules;

/// Everything that needs the network waits until the venue shows. Then a player who has logged in
/// is checked in with the game server, again and again until that succeeds; the game plays on.
/// The install is reported for attribution once, which the profile remembers as a section of its
/// own.
class CheckIn final : public ProfileSection {
public:
  CheckIn(Modules& game, GameNetworks& networks, const HandlerSlot& postLoadCallback);

  void readProfile(Json& profile, const Json& unlockData) override;
  void writeProfile(Json& profile) const override;

  void postLoadConnections();
  /// One silent attempt, after an absence.
  void checkInAgain() { authenticate(true); }
  void cancelPeriodicAuthentication() { periodicCheckIn_.cancel(); }
  /// The game has come back to the front: the energy bar comes back once the check-in is given up.
  void resumed() { isResuming_ = true; }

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
  bool hasRegisteredInstallTime_ = false;
  bool isResuming_ = false;
  Task periodicCheckIn_;
  Scope scope_;
};

}  // namespace vantoro
