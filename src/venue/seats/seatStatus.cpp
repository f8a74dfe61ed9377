/*
 * Derives a seat's state from the player's answers, lock stamps and shared seats on each call, and
 * tidies the stamps as it reads them.
 */
#include "venue/seats/seatStatus.hpp"

#include <algorithm>

#include "player/player.hpp"
#include "seating/seatLock.hpp"
#include "shared/device/gameClock.hpp"
#include "venue/rules/blockUnlocks.hpp"

namespace vantoro {

SeatState SeatStatus::stateOf(const SeatRecord& seat) {
  return {.marks = player_.prevA[seat.number],
          .isBlockOpen = unlocks_.isPlayable(seat.blockNumber),
          .isAsked = askCode(seat) != nullptr,
          .lockTimeLeft = checkSeatLock(seat)};
}

Seconds SeatStatus::checkSeatLock(const SeatRecord& seat) {
  const auto stamp = player_.prevT.find(seat.number);
  if (stamp == player_.prevT.end()) return 0s;

  const EpochTime now = clock_.utcSecond();
  // Stored back, so the elapsed time is never negative: a stamp of 1000 read at 900 becomes 900.
  stamp->second = std::min(stamp->second, now);
  const Seconds left =
      lockTimeLeft(stamp->second, now, lockoutSeconds(player_.creditData.halfLockoutTime));
  // A share or a right answer ends the lock even with time left. The stamp is then erased, so
  // later calls stop at the lookup above.
  if (left > 0s && !askCode(seat) && !player_.prevA[seat.number].isRight()) return left;

  player_.prevT.erase(stamp);
  return 0s;
}

const std::string* SeatStatus::askCode(const SeatRecord& seat) const {
  for (const auto& [code, seatName] : player_.askedSeats) {
    if (seatName == seat.name) return &code;
  }
  return nullptr;
}

}  // namespace vantoro
