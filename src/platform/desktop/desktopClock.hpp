#pragma once

#include "platform/core/clock.hpp"

namespace vantoro {

class Lifecycle;

/// The machine's clock, which also notices when the machine has slept.
class DesktopClock : public SystemClock {
public:
  PreciseTime preciseNow() const override { return SystemClock::preciseNow() - setBack_; }

  /// Nobody is told of a sleep beforehand. So after one, this suspends the game with the clock set
  /// back to when it began, and then resumes it.
  void reportSleep(Lifecycle& lifecycle);

private:
  static Milliseconds totalSleep();

  Milliseconds knownSleep_ = totalSleep();
  Milliseconds setBack_{};
};

}  // namespace vantoro
