/*
 * Counts frame time down to 0 and derives the warning marks, the clock texts and the refund from
 * what is left. `timeTolerance` absorbs small errors from adding up frames.
 */
#include "questions/play/countdown.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace vantoro {
namespace {

constexpr std::array vibrateLimits{15s, 10s, 8s, 7s, 6s, 5s, 4s, 3s, 2s, 1s};

Seconds wholeSeconds(Milliseconds time) {
  return std::chrono::floor<Seconds>(time + timeTolerance);
}

}  // namespace

int Countdown::advance(Milliseconds frameTime) {
  time_ = std::max(time_ - frameTime, Milliseconds{});
  // A long frame can pass several marks: from 8.1 to 6.9 seconds the count goes from 2 to 4, which
  // gives 2.
  const int before = std::exchange(marksDone_, marksReached());
  return marksDone_ - before;
}

int Countdown::marksReached() const {
  return static_cast<int>(
      std::ranges::count_if(vibrateLimits, [this](Seconds mark) { return hasReached(mark); }));
}

std::string Countdown::secondsText() const {
  return fmt::format("0:{:02}", wholeSeconds(time_).count());
}

std::string Countdown::centiSecondsText() const {
  // A remainder of 996 ms would round to 100; the clamp keeps it to two digits.
  return fmt::format(":{:02}",
                     std::clamp(std::lround((time_ - wholeSeconds(time_)) / 10ms), 0L, 99L));
}

int Countdown::refund(int fullRefund) const {
  // The cast cuts off the fraction: half the time left of a full refund of 15 gives 7.
  return static_cast<int>(fullRefund * ((time_ + timeTolerance) / timeLimit_));
}

}  // namespace vantoro
