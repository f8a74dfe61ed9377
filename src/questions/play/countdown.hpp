#pragma once

#include <string>

#include "platform/core/time.hpp"

namespace vantoro {

/// The time left to answer in. It runs on frame time, so it stands still unless it is advanced.
class Countdown {
public:
  explicit Countdown(Milliseconds timeLimit) : timeLimit_(timeLimit), time_(timeLimit) {}

  /// Gives the number of warning marks passed: at 15 and 10 seconds, then each second from 8.
  int advance(Milliseconds frameTime);

  Milliseconds timeLimit() const { return timeLimit_; }
  /// Never below 0.
  Milliseconds time() const { return time_; }
  double secondsUsed() const { return (timeLimit_ - time_) / 1s; }
  double shareLeft() const { return time_ / timeLimit_; }
  bool hasReached(Milliseconds timeLeft) const { return time_ <= timeLeft + timeTolerance; }
  bool timerExpired() const { return hasReached(0s); }
  /// The last seconds, in which the bar's track pulses and the hundredths show.
  bool isUrgent() const { return hasReached(8s); }

  /// "0:07" and ":05" for 7.05 seconds.
  std::string secondsText() const;
  std::string centiSecondsText() const;

  /// The share of `fullRefund` that is left, rounded down.
  int refund(int fullRefund) const;

private:
  int marksReached() const;

  Milliseconds timeLimit_;
  Milliseconds time_;
  int marksDone_ = 0;
};

}  // namespace vantoro
