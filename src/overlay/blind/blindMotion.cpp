/*
 * Moves the blind by chasing a target: `headFor` and `drag` set the target, and `step`, called
 * once a frame, closes part of the gap. A hold runs from `grab` through `drag` to `release`.
 */
#include "overlay/blind/blindMotion.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vantoro {
namespace {

constexpr double freeEasing = 0.1;
constexpr double heldEasing = 0.8;
constexpr double flickDistance = 75;

}  // namespace

BlindMotion::BlindMotion(double raisedY, double loweredY) {
  reset(raisedY, loweredY);
  const auto count = static_cast<double>(detents_.size());
  double number = 0;
  // A travel from 0 to 600 gets detents at 100, 200 and so on up to 600, the lowered end itself.
  for (double& detent : detents_) detent = std::lerp(raisedY, loweredY, ++number / count);
}

void BlindMotion::reset(double raisedY, double loweredY) {
  y_ = targetY_ = raisedY_ = raisedY;
  loweredY_ = loweredY;
  fingerY_.reset();
  lastMove_ = 0;
}

void BlindMotion::drag(double fingerY) {
  if (!fingerY_) return;
  lastMove_ = fingerY - *std::exchange(fingerY_, fingerY);
  targetY_ += lastMove_;
}

BlindMotion::End BlindMotion::release() {
  fingerY_.reset();
  const double move = std::exchange(lastMove_, 0);
  // Just the last drag counts, so a fast pull that slows before the release is no flick.
  const bool isFlick = std::abs(move) > flickDistance;
  const double snapLine = raisedY_ + (raisedY_ + loweredY_) / 2;
  const End end = (isFlick ? move > 0 : targetY_ > snapLine) ? End::down : End::up;
  headFor(end);
  // Aimed just past the end, a blind that was set down gently arrives there.
  if (end == End::down && !isFlick) targetY_ += 1;
  return end;
}

BlindMotion::Step BlindMotion::step() {
  const double previous = y_;
  // Free, a gap of 100 shrinks to 90, 81, then 72.9; held, it shrinks to 20 in one frame.
  y_ += (isHeld() ? heldEasing : freeEasing) * (targetY_ - y_);

  Step step;
  if (y_ <= raisedY_) {
    y_ = raisedY_;
    step.limit = End::up;
  } else if (y_ >= loweredY_) {
    y_ = loweredY_;
    step.limit = End::down;
  }
  for (const double detent : detents_) {
    if (detent > std::min(previous, y_) && detent < std::max(previous, y_)) ++step.detentsPassed;
  }
  return step;
}

}  // namespace vantoro
