/*
 * Simulates the wheel as a body turning on a pivot, with a joint to drag it by while a finger
 * holds it. The state goes one way: free until the speed passes lockSpeed with no finger on the
 * wheel, spinLocked while settle() brings it to rest, then stopped for good.
 */
#include "progression/wheel/wheelMotion.hpp"

#include <cmath>

#include "progression/wheel/wheelPrizes.hpp"

namespace vantoro {
namespace {

constexpr double density = 0.2;
constexpr double coastingDamping = 1.3;
constexpr double flickFactor = 5;
constexpr TouchJoint::Options firmGrip{.maxForce = 1e7, .frequency = 10000, .dampingRatio = 1};

// In degrees a second.
constexpr double lockSpeed = 500;
constexpr double brakeSpeed = 10;
constexpr double stopSpeed = 2;
constexpr double stopOffset = 1;  // Degrees.

// The pull towards the pointer grows as the middle of a wedge nears it.
constexpr double snapStrength = 112500;
constexpr double strongestSnap = 100000;
constexpr double snapRadius = 0.75 * wheelSize::wedge.y;
constexpr double pointerRadius = 1.04 * wheelSize::dragRadius;

PhysicsBody addAnchor(PhysicsWorld& world) {
  return world.addBody(
      {.size = {250, 250}, .isStatic = true, .density = density, .friction = 0, .isSensor = true});
}

}  // namespace

WheelMotion::WheelMotion(double scale, double rotation)
    : scale_(scale),
      wheel_(world_.addBody({.size = Vec2{2, 2} * wheelSize::wedge.x * scale,
                             .density = density,
                             .isSensor = true,
                             .angularDamping = coastingDamping})),
      pivot_(world_.addPivotJoint(addAnchor(world_), wheel_, {})) {
  wheel_.setRotation(rotation);
}

void WheelMotion::grab(Vec2 point) {
  if (state_ == State::free) finger_ = world_.addTouchJoint(wheel_, point, firmGrip);
}

void WheelMotion::dragTo(Vec2 point) {
  if (finger_) finger_->setTarget(point);
}

void WheelMotion::release() {
  // A wheel let go at 120 degrees a second leaves at 600 and locks; one at 80 leaves at 400,
  // coasts and can be grabbed again.
  if (finger_) spin(wheel_.angularVelocity() * flickFactor);
}

void WheelMotion::spin(double degreesPerSecond) {
  if (state_ != State::free) return;
  finger_.reset();
  wheel_.setAngularVelocity(degreesPerSecond);
}

void WheelMotion::step() {
  if (state_ == State::spinLocked) settle();
  if (state_ == State::stopped) return;
  if (!finger_ && std::abs(speed()) > lockSpeed) state_ = State::spinLocked;
  world_.step();
}

void WheelMotion::settle() {
  const double pace = std::abs(speed());
  const double offset = offsetFromWedge(rotation());
  // The damping grows as the wheel slows: 6 at a pace of 4, 8 at a pace of 2.
  if (pace < brakeSpeed) wheel_.setAngularDamping(brakeSpeed - pace);
  if (pace < stopSpeed && std::abs(offset) < stopOffset) {
    wheel_.setAngularVelocity(0);
    state_ = State::stopped;
    return;
  }

  const Vec2 point =
      Vec2{std::cos(radians(offset)), std::sin(radians(offset))} * snapRadius * scale_;
  const Vec2 pointer{pointerRadius * scale_, 0};
  // The floor of 1.125 caps the pull at strongestSnap and avoids a division by zero: 10 degrees
  // off gives 1125, and 1 degree off the full 100000.
  const double pull = snapStrength / std::max(offset * offset, snapStrength / strongestSnap);
  wheel_.applyForce((pointer - point) * pull * scale_, point);
}

}  // namespace vantoro
