#pragma once

#include <optional>

#include "platform/physics/physicsWorld.hpp"

namespace vantoro {

/// The measures of the wheel at full size, from its centre. A television's is smaller.
namespace wheelSize {
inline constexpr double dragRadius = 1237.5;
inline constexpr Vec2 wedge{1277.5, 980};
inline constexpr double televisionScale = 0.7;
}  // namespace wheelSize

/// How the prize wheel turns. It is dragged until it is let go fast enough; from then on it takes
/// no more touches, slows down and is drawn onto the middle of a wedge. It draws nothing.
class WheelMotion {
public:
  enum class State { free, spinLocked, stopped };

  explicit WheelMotion(double scale, double rotation = 0);

  // Only while it is free. Points are measured from the wheel's centre.

  void grab(Vec2 point);
  void dragTo(Vec2 point);
  /// Lets go with a flick that multiplies its speed.
  void release();
  void spin(double degreesPerSecond);

  /// One frame.
  void step();

  State state() const { return state_; }
  double rotation() const { return wheel_.rotation(); }
  double speed() const { return pivot_.speed(); }

private:
  void settle();

  double scale_;
  State state_ = State::free;
  PhysicsWorld world_;
  PhysicsBody wheel_;
  PivotJoint pivot_;
  std::optional<TouchJoint> finger_;
};

}  // namespace vantoro
