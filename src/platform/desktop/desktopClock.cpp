#include "platform/desktop/desktopClock.hpp"

#include <ctime>
#include <utility>

#include "platform/device/lifecycle.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds shortestSleep = 2s;

Milliseconds read(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return Seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

Milliseconds DesktopClock::machineSleep() {
  // Only the first runs during sleep, and neither moves when the player sets the time.
  return read(CLOCK_BOOTTIME) - read(CLOCK_MONOTONIC);
}

void DesktopClock::reportSleep(Lifecycle& lifecycle) {
  const Milliseconds total = totalSleep_();
  const Milliseconds slept = total - std::exchange(knownSleep_, total);
  if (slept < shortestSleep || lifecycle.isSuspended()) return;
  setBack_ = slept;
  lifecycle.suspend();
  setBack_ = {};
  lifecycle.resume();
}

}  // namespace vantoro
