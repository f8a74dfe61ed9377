#pragma once

#include <memory>

#include "platform/core/geometry.hpp"
#include "platform/core/time.hpp"

// The physics library's own names.
class b2Body;           // NOLINT(readability-identifier-naming)
class b2MouseJoint;     // NOLINT(readability-identifier-naming)
class b2RevoluteJoint;  // NOLINT(readability-identifier-naming)
class b2World;          // NOLINT(readability-identifier-naming)

namespace vantoro {

/// A rigid box. Like the joints, it is a handle that lasts as long as its world.
class PhysicsBody {
public:
  struct Options {
    Vec2 size;
    Vec2 position;
    bool isStatic = false;
    double density = 1;  ///< Kilograms to the square metre.
    double friction = 0.3;
    double bounce = 0;
    bool isSensor = false;  ///< Collides with nothing.
    double angularDamping = 0;
  };

  Vec2 position() const;
  /// Not wrapped: it counts whole turns.
  double rotation() const;
  void setRotation(double rotation);
  double angularVelocity() const;
  void setAngularVelocity(double degreesPerSecond);
  void setAngularDamping(double damping);
  /// Newtons at a point of the world, for the next step.
  void applyForce(Vec2 force, Vec2 point);

private:
  friend class PhysicsWorld;
  explicit PhysicsBody(b2Body* body) : body_(body) {}

  b2Body* body_;
};

/// A pin about which two bodies turn.
class PivotJoint {
public:
  /// Of the second body against the first, in degrees a second.
  double speed() const;

private:
  friend class PhysicsWorld;
  explicit PivotJoint(b2RevoluteJoint* joint) : joint_(joint) {}

  b2RevoluteJoint* joint_;
};

/// A finger's hold on a body. It lets go when it is destroyed, which must be before its world is.
class TouchJoint {
public:
  struct Options {
    double maxForce = 1000;
    double frequency = 5;
    double dampingRatio = 0.7;
  };

  void setTarget(Vec2 point);

private:
  friend class PhysicsWorld;
  struct Release {
    void operator()(b2MouseJoint* joint) const;
  };
  explicit TouchJoint(b2MouseJoint* joint) : joint_(joint) {}

  std::unique_ptr<b2MouseJoint, Release> joint_;
};

/// Rigid bodies in two dimensions. Lengths are content units and angles are degrees, clockwise. It
/// draws nothing: call step() each frame and copy what moved to the display objects.
class PhysicsWorld {
public:
  static constexpr double unitsPerMetre = 30;

  /// Gravity in metres a second squared.
  explicit PhysicsWorld(Vec2 gravity = {});
  ~PhysicsWorld();

  PhysicsBody addBody(const PhysicsBody::Options& options);
  PivotJoint addPivotJoint(PhysicsBody first, PhysicsBody second, Vec2 point);
  [[nodiscard]] TouchJoint addTouchJoint(PhysicsBody body, Vec2 point,
                                         const TouchJoint::Options& options);

  /// One frame. No body turns more than a quarter turn in it, which is 5400 degrees a second.
  void step();

private:
  std::unique_ptr<b2World> world_;
  b2Body* ground_;
};

}  // namespace vantoro
