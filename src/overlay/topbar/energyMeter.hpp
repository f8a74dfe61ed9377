#pragma once

#include "platform/core/time.hpp"

namespace vantoro {

/// The credits that the energy bar shows, on their way to the player's balance.
class EnergyMeter {
public:
  /// `isSegmented` fills in shorter, steeper surges.
  explicit EnergyMeter(bool isSegmented = false) : isSegmented_(isSegmented) {}

  double shownCredits() const { return shownCredits_; }
  /// The whole questions that the shown credits pay for, but no more than the balance does.
  int tokenCount(int balance) const;

  void advance(int balance, Milliseconds dt);
  void jumpTo(int balance);
  void restartEasing() { elapsed_ = {}; }
  void setOverride(bool isOn, double factor);

private:
  /// The credits covered so long after the start of a surge.
  double covered(Milliseconds time) const;

  bool isSegmented_;
  double shownCredits_ = 0;
  Milliseconds elapsed_{};
  bool isOverridden_ = false;
  double overrideFactor_ = 1;
};

}  // namespace vantoro
