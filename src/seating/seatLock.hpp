#pragma once

#include "platform/core/time.hpp"

namespace vantoro {

/// How long a failed question locks its seat. The upgrade leaves a quarter, whatever its name says.
constexpr Seconds lockoutSeconds(bool halfLockoutTime) {
  return halfLockoutTime ? 5400s : 21599s;
}

/// What is left of a lock; 0 once it is over. A stamp in the future counts as made now, and whoever
/// holds the stamp should store that, or the lock would outlast its length.
Seconds lockTimeLeft(EpochTime lockedAt, EpochTime now, Seconds lockout);

/// The picture that the lock's clock shows: 0 on a fresh lock, a step every half hour, 11 at last.
int lockClockStep(Seconds timeLeft);

}  // namespace vantoro
