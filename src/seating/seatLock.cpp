/*
 * Works out how much of a seat's lock is left and which clock picture goes with it.
 */
#include "seating/seatLock.hpp"

#include <algorithm>

namespace vantoro {

Seconds lockTimeLeft(EpochTime lockedAt, EpochTime now, Seconds lockout) {
  return lockout - (now - std::clamp(lockedAt, now - lockout, now));
}

int lockClockStep(Seconds timeLeft) {
  constexpr int lastStep = 11;
  // With 21599 s left the quotient is cut to 11, which gives step 0; with 5400 s it is 3, which
  // gives step 8.
  return std::clamp(lastStep - static_cast<int>(timeLeft / 30min), 0, lastStep);
}

}  // namespace vantoro
