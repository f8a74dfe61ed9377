/*
 * Moves the shown credits towards the balance along a curve of time. Each step is the difference
 * between two points of that curve, so the pace changes as a surge runs on. Landing or jumping
 * starts the curve afresh.
 */
#include "overlay/topbar/energyMeter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/easing.hpp"
#include "player/tables/creditData.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds surgeTime = 7500ms;
constexpr double segmentCredits = 1000;
/// How many times longer a surge takes under the override, at a factor of 1.
constexpr double overrideSlowing = 8;

}  // namespace

int EnergyMeter::tokenCount(int balance) const {
  // The balance caps the count, so spent tokens go at once even while the shown credits still
  // glide down.
  return std::min(static_cast<int>(std::lround(shownCredits_)), balance) /
         CreditData::creditsToAnswer;
}

void EnergyMeter::advance(int balance, Milliseconds dt) {
  const double step = covered(elapsed_ + dt) - covered(elapsed_);
  const double gap = balance - shownCredits_;
  // Lands exactly on the balance, so that a caller can test the two for equality.
  if (step >= std::abs(gap)) return jumpTo(balance);
  shownCredits_ += std::copysign(step, gap);
  elapsed_ += dt;
}

void EnergyMeter::jumpTo(int balance) {
  shownCredits_ = balance;
  restartEasing();
}

void EnergyMeter::setOverride(bool isOn, double factor) {
  isOverridden_ = isOn;
  overrideFactor_ = std::max(factor, 0.0);
}

double EnergyMeter::covered(Milliseconds time) const {
  const double credits = isSegmented_ ? segmentCredits : CreditData::maxPossibleCredits;
  const double surges = time / surgeTime;
  if (isOverridden_) return credits * surges * overrideFactor_ / overrideSlowing;
  const Easing curve = isSegmented_ ? easing::inQuart : easing::inSine;
  // Finished surges count in full: 1.5 segmented surges cover 1000 credits plus a sixteenth of
  // 1000, so 1062.5.
  const double whole = std::floor(surges);
  return credits * (whole + curve(surges - whole));
}

}  // namespace vantoro
