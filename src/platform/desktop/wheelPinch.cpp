/*
 * Plays a two-finger pinch from wheel notches. The first turn() puts both fingers down through
 * begin() and starts a task for every frame; each notch only moves the target, and moveFingers()
 * eases the fingers towards it. A timer that every notch restarts calls end() once the wheel
 * rests.
 */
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
/// Beside an edge the fingers start closer together, as a finger off the screen is not heard.
constexpr double leastFirstReach = 20;
constexpr double shareOfRoom = 0.9;
constexpr double widestChange = 20;
constexpr double spreadPerNotch = 1.2;
constexpr double shareOfWayPerFrame = 0.3;
constexpr Milliseconds restAfterLastNotch = 300ms;

}  // namespace

WheelPinch::WheelPinch(Platform& platform) : platform_(platform), scope_(platform.scheduler) {}

void WheelPinch::turn(double notches, Vec2 pointer) {
  if (notches == 0 || !platform_.stage.isMultitouch()) return;
  if (!motion_.isActive()) begin(pointer);
  // Notches multiply, so one back undoes one forward: 200 goes to 240 and back to 200. From 200
  // the reach stays between 10 and 4000, or room_ if that is less. The inner max() keeps the upper
  // limit from falling below the start where room_ is smaller than firstReach_.
  targetReach_ =
      std::clamp(targetReach_ * std::pow(spreadPerNotch, notches), firstReach_ / widestChange,
                 std::max(firstReach_, std::min(firstReach_ * widestChange, room_)));
  rest_.cancel();
  rest_ = scope_.after(restAfterLastNotch, [this] { end(); });
}

void WheelPinch::end() {
  scope_.clear();
  platform_.input.cancelTouch(rightFinger);
  platform_.input.cancelTouch(leftFinger);
}

void WheelPinch::begin(Vec2 pointer) {
  // The fingers lie across the screen, or along it where that leaves them more room beside an
  // edge, so that they stay on either side of the pointer.
  const Bounds screen = platform_.stage.metrics().visibleBounds();
  const double across = std::min(pointer.x - screen.xMin, screen.xMax - pointer.x);
  const double along = std::min(pointer.y - screen.yMin, screen.yMax - pointer.y);
  // With 100 across and 300 along, 90 is short of 200 and 100 is less than 300, so the fingers lie
  // along the screen.
  axis_ = across * shareOfRoom >= firstReach || across >= along ? Vec2(1, 0) : Vec2(0, 1);
  room_ = (axis_.x > 0 ? across : along) * shareOfRoom;
  // A room of 150 starts the fingers 150 from the centre; a room of 5 starts them at 20.
  firstReach_ = std::clamp(room_, leastFirstReach, firstReach);
  // Right beside an edge the centre is pushed inwards along the axis, so that both fingers come
  // down on the screen.
  center_ = {std::clamp(pointer.x, screen.xMin + firstReach_ * axis_.x,
                        screen.xMax - firstReach_ * axis_.x),
             std::clamp(pointer.y, screen.yMin + firstReach_ * axis_.y,
                        screen.yMax - firstReach_ * axis_.y)};
  reach_ = targetReach_ = firstReach_;
  platform_.input.touchDown(leftFinger, center_ - axis_ * reach_);
  platform_.input.touchDown(rightFinger, center_ + axis_ * reach_);
  motion_ = scope_.everyFrame([this](const FrameEvent&) { moveFingers(); });
}

void WheelPinch::moveFingers() {
  // Covers 30% of what is left each frame: from 200 towards 240 it goes to 212, then 220.4.
  reach_ = std::lerp(reach_, targetReach_, shareOfWayPerFrame);
  platform_.input.touchMove(leftFinger, center_ - axis_ * reach_);
  platform_.input.touchMove(rightFinger, center_ + axis_ * reach_);
}

}  // namespace vantoro
