#include "platform/desktop/wheelPinch.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/stage.hpp"
#include "platform/input/input.hpp"
#include "platform/platform.hpp"

namespace vantoro {
namespace {

constexpr TouchId leftFinger = 2;
constexpr TouchId rightFinger = 3;
constexpr double firstReach = 200;
constexpr double widestChange = 20;
constexpr double spreadPerNotch = 1.2;
constexpr double shareOfWayPerFrame = 0.3;
constexpr Milliseconds restAfterLastNotch = 300ms;

}  // namespace

WheelPinch::WheelPinch(Platform& platform) : platform_(platform), scope_(platform.scheduler) {}

void WheelPinch::turn(double notches, Vec2 pointer) {
  if (notches == 0 || !platform_.stage.isMultitouch()) return;
  if (!motion_.isActive()) begin(pointer);
  targetReach_ = std::clamp(targetReach_ * std::pow(spreadPerNotch, notches),
                            firstReach / widestChange, firstReach * widestChange);
  rest_.cancel();
  rest_ = scope_.after(restAfterLastNotch, [this] { end(); });
}

void WheelPinch::end() {
  scope_.clear();
  platform_.input.cancelTouch(rightFinger);
  platform_.input.cancelTouch(leftFinger);
}

void WheelPinch::begin(Vec2 pointer) {
  const Bounds screen = platform_.stage.metrics().visibleBounds();
  center_ = {std::clamp(pointer.x, screen.xMin + firstReach, screen.xMax - firstReach), pointer.y};
  reach_ = targetReach_ = firstReach;
  platform_.input.touchDown(leftFinger, center_ - Vec2(reach_, 0));
  platform_.input.touchDown(rightFinger, center_ + Vec2(reach_, 0));
  motion_ = scope_.everyFrame([this](const FrameEvent&) { moveFingers(); });
}

void WheelPinch::moveFingers() {
  reach_ = std::lerp(reach_, targetReach_, shareOfWayPerFrame);
  platform_.input.touchMove(leftFinger, center_ - Vec2(reach_, 0));
  platform_.input.touchMove(rightFinger, center_ + Vec2(reach_, 0));
}

}  // namespace vantoro
