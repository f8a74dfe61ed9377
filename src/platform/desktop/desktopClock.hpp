#pragma once

#include <functional>
#include <utility>

#include "platform/core/clock.hpp"

namespace vantoro {

class Lifecycle;

/// The machine's clock, which also notices when the machine has slept.
class DesktopClock : public SystemClock {
public:
  /// `totalSleep` tells how long the machine has slept since it started.
  explicit DesktopClock(std::function<Milliseconds()> totalSleep = machineSleep)
      : totalSleep_(std::move(totalSleep)) {}

  PreciseTime preciseNow() const override { return SystemClock::preciseNow() - setBack_; }

  /// Nobody is told of a sleep beforehand. So after one, this suspends the game with the clock set
  /// back to when it began, and then resumes it.
  void reportSleep(Lifecycle& lifecycle);

private:
  static Milliseconds machineSleep();

  std::function<Milliseconds()> totalSleep_;
  Milliseconds knownSleep_ = totalSleep_();
  Milliseconds setBack_{};
};

}  // namespace vantoro
