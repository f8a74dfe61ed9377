/*
 * Pins a wheel to a static body, drags it round by a touch joint and then lets it spin freely,
 * checking the angle it reaches and the speed it keeps.
 */
#include <gtest/gtest.h>

#include "platform/physics/physicsWorld.hpp"

namespace vantoro {
namespace {

TEST(Physics, APinnedWheelFollowsAFingerAndThenCoastsAgainstItsDamping) {
  PhysicsWorld world;
  const PhysicsBody anchor =
      world.addBody({.size = {250, 250}, .isStatic = true, .isSensor = true});
  PhysicsBody wheel = world.addBody(
      {.size = {2500, 2500}, .density = 0.2, .isSensor = true, .angularDamping = 1.3});
  const PivotJoint pivot = world.addPivotJoint(anchor, wheel, {});
  {
    TouchJoint finger = world.addTouchJoint(wheel, {1000, 0}, {1e7, 10'000, 1});
    // The finger moves one degree a step on a circle of radius 1000, and the wheel may lag by two
    // degrees.
    for (int angle = 1; angle <= 90; ++angle) {
      finger.setTarget(Vec2(std::cos(radians(angle)), std::sin(radians(angle))) * 1000);
      world.step();
    }
  }
  EXPECT_NEAR(wheel.rotation(), 90, 2);
  EXPECT_LT(wheel.position().length(), 1);

  wheel.setAngularVelocity(1000);
  for (int frame = 0; frame < 60; ++frame) world.step();
  // Sixty steps make one second, so a damping of 1.3 leaves 1000 * e^-1.3, about 273.
  EXPECT_NEAR(pivot.speed(), 1000 * std::exp(-1.3), 10);
}

}  // namespace
}  // namespace vantoro
