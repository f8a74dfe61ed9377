/*
 * Moves the camera's pose as fingers drag and pinch, and decides at their lift whether they
 * tapped. touch() sorts events by phase; a finger that begin() turned away never enters fingers_,
 * so its later events are dropped. Pans and pinches both work from a grip, the offset from the
 * venue's origin to the finger or the pinch's middle, which is taken anew whenever the fingers in
 * charge change. Outside the starter phase a tap waits on a timer, so that a second lift can make
 * it a double tap.
 */
#include "venue/camera/cameraGestures.hpp"

#include <cmath>
#include <utility>

#include "venue/camera/camera.hpp"

namespace vantoro {
namespace {

constexpr double deepPressure = 3;
/// Of the screen's width or height, before a drag pans.
constexpr double panThreshold = 0.01;
constexpr double deadZone = 2;
constexpr Milliseconds doubleTapWindow = 250ms;
/// A finger that rests this long leaves no fling.
constexpr Milliseconds momentumLife = 100ms;

bool isEnd(const TouchEvent& event) {
  return event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled;
}

bool isDeep(const TouchEvent& event) {
  return event.pressure.value_or(1) >= deepPressure;
}

Vec2 pinchMidpoint(Vec2 a, Vec2 b) {
  return {std::floor((a.x + b.x) / 2), std::floor((a.y + b.y) / 2)};
}

/// One axis of a pan. A finger that the camera could not keep up with takes a new grip, so that it
/// does not have to come back before the view moves again.
void panAxis(double finger, double& grip, double& position, double& momentum, double& speed) {
  // With the finger at 120, a grip of 100 and the view at 0, the step is 20. At a speed of 0.5 the
  // view goes to 10 and the grip becomes 110, which drops the 10 left over. At full speed the grip
  // stays, so steps inside the dead zone add up until they reach 2.
  momentum = finger - grip - position;
  if (std::abs(momentum) < deadZone) momentum = 0;
  position += speed * momentum;
  if (std::exchange(speed, 1) < 1) grip = finger - position;
}

}  // namespace

void CameraGestures::touch(const TouchEvent& event) {
  if (event.phase == TouchPhase::began) {
    begin(event);
  } else if (!isTracking(event.id)) {
    return;
  } else if (event.phase == TouchPhase::moved) {
    move(event);
  } else {
    release(event);
  }
}

void CameraGestures::ignore(const TouchEvent& event) {
  if (!isEnd(event) || !isTracking(event.id)) return;
  isDeepPress_ = false;
  forget(event.id);
}

void CameraGestures::swallow(const TouchEvent& event) {
  blocksNextTouch_ = true;
  ignore(event);
}

void CameraGestures::forceRemoveTouch() {
  // The cancelled timer would also have ended a deep press, so that flag has to be cleared here.
  tapTimer_.cancel();
  isDeepPress_ = false;
  while (!fingers_.empty()) forget(fingers_.begin()->first);
}

void CameraGestures::begin(const TouchEvent& event) {
  if (std::exchange(blocksNextTouch_, false) || isDeepPress_) return;
  isDeepPress_ = isDeep(event);

  fingers_[event.id] = event.position;
  if (fingers_.size() == 1) {
    firstTouch_ = event.id;
    grip_ = event.position - camera_.pose.position;
    startPoint_ = event.position;
    startScale_ = camera_.pose.scale;
    camera_.momentum = {};
    camera_.zoomPoint.reset();
    return;
  }

  canDoubleTap_ = false;
  const Vec2 other = otherFinger(event.id);
  const double distance = (other - event.position).length();
  // pinch() divides by this distance, so two fingers on one point start no pinch. A third finger
  // leaves a running pinch as it began.
  if (!pinch_ && distance > 0) {
    pinch_ = Pinch{.distance = distance, .prevDistance = distance, .scale = camera_.pose.scale};
    grip_ = pinchMidpoint(event.position, other) - camera_.pose.position;
  }
}

void CameraGestures::move(const TouchEvent& event) {
  if (blocksNextTouch_ || isDeepPress_) return;
  isDeepPress_ = isDeep(event);
  fingers_[event.id] = event.position;

  const Vec2 way = event.position - startPoint_;
  const Vec2 threshold = camera_.screen().visible.size() * panThreshold;
  hasMoved_ = hasMoved_ || fingers_.size() > 1 || std::abs(way.x) >= threshold.x ||
              std::abs(way.y) >= threshold.y;
  if (!hasMoved_) return;

  if (pinch_) {
    pinch(event);
  } else if (event.id == firstTouch_) {
    pan(event.position);
  }
}

void CameraGestures::pan(Vec2 finger) {
  Vec2& position = camera_.pose.position;
  panAxis(finger.x, grip_.x, position.x, camera_.momentum.x, camera_.moveSpeed.x);
  panAxis(finger.y, grip_.y, position.y, camera_.momentum.y, camera_.moveSpeed.y);

  // Each step of the drag starts the wait again. The last finger's lift cancels it in forget(),
  // which leaves the momentum of a quick flick for the fling.
  momentumStop_.cancel();
  momentumStop_ = scope_.after(momentumLife, [this] { camera_.momentum = {}; });
}

void CameraGestures::pinch(const TouchEvent& event) {
  const Vec2 other = otherFinger(event.id);
  const double change = (other - event.position).length() - pinch_->prevDistance;
  // Only zooming further in meets resistance.
  pinch_->prevDistance += change > 0 ? change * camera_.zoomSpeed : change;

  const double ratio = pinch_->prevDistance / pinch_->distance;
  const double scale = pinch_->scale * ratio;
  if (ratio <= camera_.minScale() || scale < camera_.minScale() || scale > camera_.maxScale()) {
    return;
  }

  CameraPose& pose = camera_.pose;
  if (!camera_.isStarter()) pose.scale = scale;
  const Vec2 middle = pinchMidpoint(event.position, other);
  camera_.zoomPoint = middle;
  // Where the scale follows the pinch, this keeps the level point between the fingers under them:
  // a grip of 100, a ratio of 1.5 and a middle at 300 put the origin at 150.
  const Vec2 way = middle - grip_ * ratio - pose.position;
  const Vec2 speed = std::exchange(camera_.moveSpeed, {1, 1});
  pose.position += {way.x * speed.x, way.y * speed.y};
}

void CameraGestures::release(const TouchEvent& event) {
  blocksNextTouch_ = false;
  // A deep press holds off the next touch until its tap has been decided.
  isDeepPress_ = isDeepPress_ || isDeep(event);
  const VenueTap tap{event.position, isDeepPress_};
  // Both answers are read before forget(), which clears hasMoved_ and allows double taps again
  // once the last finger is gone.
  const bool isTap = event.phase == TouchPhase::ended && !hasMoved_ && fingers_.size() == 1;
  const bool mayDoubleTap = canDoubleTap_ && event.phase == TouchPhase::ended;
  // The start scale is copied because the next finger overwrites it. A tap is dropped if the scale
  // has changed since its finger came down.
  const auto singleTap = [this, tap, isTap, scale = startScale_] {
    isDeepPress_ = false;
    if (isTap && camera_.pose.scale == scale) tapped.emit(tap);
  };
  forget(event.id);

  if (camera_.isStarter()) {
    singleTap();
  } else if (!tapTimer_.isActive()) {
    tapTimer_ = scope_.after(doubleTapWindow, singleTap);
  } else {
    tapTimer_.cancel();
    isDeepPress_ = false;
    if (mayDoubleTap) doubleTapped.emit(event.position);
  }
}

void CameraGestures::forget(TouchId id) {
  fingers_.erase(id);
  if (fingers_.size() > 1) return;

  pinch_.reset();
  if (fingers_.empty()) {
    canDoubleTap_ = true;
    hasMoved_ = false;
    momentumStop_.cancel();
  } else {
    // The finger that is left takes a new grip; with the pinch's old one the view would jump.
    firstTouch_ = fingers_.begin()->first;
    grip_ = fingers_.begin()->second - camera_.pose.position;
  }
}

Vec2 CameraGestures::otherFinger(TouchId id) const {
  // Needs two fingers down: begin() asks after adding the second, and forget() ends the pinch once
  // fewer than two are left.
  const auto first = fingers_.begin();
  return (first->first == id ? std::next(first) : first)->second;
}

}  // namespace vantoro
