#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/display/scope.hpp"
#include "server/sync/checkedInPlayer.hpp"

namespace vantoro {

class RemoteConnect;
struct Context;

/// The check-in: proves the logged-in player to the game server with the whole save, reconciles
/// the server's copy with the device's, refreshes a social player's friends and their news, and
/// notes that the player came back. One runs at a time; whoever asks meanwhile hears how it ends.
class CheckInFlow {
public:
  CheckInFlow(Context& context, RemoteConnect& client);

  void start(std::function<void()> onFail, std::function<void()> onDone, bool silent);
  bool isRunning() const { return isRunning_; }

private:
  struct Waiter {
    std::function<void()> onFail;
    std::function<void()> onDone;
  };

  void afterProfile(bool isRead);
  bool hasUsableToken() const;
  void afterRegistration(std::optional<CheckedInPlayer> checkedIn);
  void afterReconciling();
  void afterFriends();
  void finish();
  /// Ends the attempt as failed at `step` (see ServerEvents::checkInStep), offering the reconnect
  /// button.
  void fail(int step);
  /// Ends the attempt of a player whom the server could not know, as failed and without a word.
  void failUnknown();
  void end(bool offersReconnect, bool keepsCheckIn = false);
  void reach(int step);
  /// Ends the attempt without a word to anyone, as for a player whom the server cannot be asked
  /// about; the next attempt comes with the shell's tick.
  void drop();
  void noteCameBack();

  Context& context_;
  RemoteConnect& client_;
  std::vector<Waiter> waiters_;
  bool isRunning_ = false;
  Scope scope_;
};

}  // namespace vantoro
