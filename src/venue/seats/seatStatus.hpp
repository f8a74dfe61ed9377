#pragma once

#include <string>

#include "seating/seatDecision.hpp"

namespace vantoro {

class BlockUnlocks;
class GameClock;
class Player;
struct SeatRecord;

/// Reads the state of a seat from the player's progress, which is the only place that holds it.
class SeatStatus {
public:
  SeatStatus(Player& player, const GameClock& clock, const BlockUnlocks& unlocks)
      : player_(player), clock_(clock), unlocks_(unlocks) {}

  /// Also checks the seat's lock. Whether it has a question is for the caller to say.
  SeatState stateOf(const SeatRecord& seat);

  /// What is left of the seat's lock. A stamp that no longer locks it is cleared, and one in the
  /// future becomes now.
  Seconds checkSeatLock(const SeatRecord& seat);

  /// The code under which the seat was shared with friends; null when it was not.
  const std::string* askCode(const SeatRecord& seat) const;

private:
  Player& player_;
  const GameClock& clock_;
  const BlockUnlocks& unlocks_;
};

}  // namespace vantoro
