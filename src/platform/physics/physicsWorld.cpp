/*
 * Wraps Box2D so that callers work in content units, degrees and doubles, while the library gets
 * metres, radians and floats. The world owns the bodies and joints; the handles given out hold
 * bare pointers into it. Forces and gravity are already in metric units, so they skip the length
 * scaling.
 */
#include "platform/physics/physicsWorld.hpp"

#include <box2d/box2d.h>

namespace vantoro {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

float single(double value) {
  return static_cast<float>(value);
}
b2Vec2 unscaled(Vec2 vector) {
  return {single(vector.x), single(vector.y)};
}
// For positions and sizes: 90 units become 3 metres.
b2Vec2 metres(Vec2 units) {
  return unscaled(units / PhysicsWorld::unitsPerMetre);
}

}  // namespace

Vec2 PhysicsBody::position() const {
  return Vec2(body_->GetPosition().x, body_->GetPosition().y) * PhysicsWorld::unitsPerMetre;
}

double PhysicsBody::rotation() const {
  return degrees(body_->GetAngle());
}

void PhysicsBody::setRotation(double rotation) {
  // Turns the body at once about its position and leaves its velocities as they are.
  body_->SetTransform(body_->GetPosition(), single(radians(rotation)));
}

double PhysicsBody::angularVelocity() const {
  return degrees(body_->GetAngularVelocity());
}

void PhysicsBody::setAngularVelocity(double degreesPerSecond) {
  body_->SetAngularVelocity(single(radians(degreesPerSecond)));
}

void PhysicsBody::setAngularDamping(double damping) {
  body_->SetAngularDamping(single(damping));
}

// Only the point is scaled. A force that does not pass through the centre of mass also turns the
// body.
void PhysicsBody::applyForce(Vec2 force, Vec2 point) {
  body_->ApplyForce(unscaled(force), metres(point), /*wake=*/true);
}

double PivotJoint::speed() const {
  return degrees(joint_->GetJointSpeed());
}

void TouchJoint::setTarget(Vec2 point) {
  joint_->SetTarget(metres(point));
}

void TouchJoint::Release::operator()(b2MouseJoint* joint) const {
  // The world is reached through the held body, so that body must still exist when the hold is
  // released.
  joint->GetBodyB()->GetWorld()->DestroyJoint(joint);
}

PhysicsWorld::PhysicsWorld(Vec2 gravity) : world_(std::make_unique<b2World>(unscaled(gravity))) {
  // Every body is simulated in each step, even one at rest.
  world_->SetAllowSleeping(false);
  const b2BodyDef ground;
  // A body without a fixture, static by default, so it collides with nothing. It is the fixed end
  // of every touch joint.
  ground_ = world_->CreateBody(&ground);
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsBody PhysicsWorld::addBody(const PhysicsBody::Options& options) {
  b2BodyDef definition;
  definition.type = options.isStatic ? b2_staticBody : b2_dynamicBody;
  definition.position = metres(options.position);
  definition.angularDamping = single(options.angularDamping);
  b2Body* body = world_->CreateBody(&definition);

  // SetAsBox() takes half extents: a size of 60 by 30 units gives 1 by 0.5 metres.
  const b2Vec2 half = metres(options.size / 2);
  b2PolygonShape box;
  box.SetAsBox(half.x, half.y);
  b2FixtureDef fixture;
  fixture.shape = &box;
  fixture.density = single(options.density);
  fixture.friction = single(options.friction);
  fixture.restitution = single(options.bounce);
  fixture.isSensor = options.isSensor;
  // The library copies the shape, so the local one may go, and works out the body's mass from the
  // density.
  body->CreateFixture(&fixture);
  return PhysicsBody(body);
}

PivotJoint PhysicsWorld::addPivotJoint(PhysicsBody first, PhysicsBody second, Vec2 point) {
  b2RevoluteJointDef definition;
  // The pin's place on each body is worked out from where the bodies are now, so they must be in
  // position first. Joined this way, the two do not collide with each other.
  definition.Initialize(first.body_, second.body_, metres(point));
  return PivotJoint(static_cast<b2RevoluteJoint*>(world_->CreateJoint(&definition)));
}

TouchJoint PhysicsWorld::addTouchJoint(PhysicsBody body, Vec2 point,
                                       const TouchJoint::Options& options) {
  b2MouseJointDef definition;
  definition.bodyA = ground_;
  definition.bodyB = body.body_;
  // The first target also marks the point of the body that is held; setTarget() later pulls that
  // same point along.
  definition.target = metres(point);
  definition.maxForce = single(options.maxForce);
  // Turns the frequency and damping ratio into a spring for this body's mass, so heavy and light
  // bodies follow alike until maxForce limits the pull.
  b2LinearStiffness(definition.stiffness, definition.damping, single(options.frequency),
                    single(options.dampingRatio), ground_, body.body_);
  return TouchJoint(static_cast<b2MouseJoint*>(world_->CreateJoint(&definition)));
}

void PhysicsWorld::step() {
  // Advances by the nominal frame length in seconds, not by measured time.
  world_->Step(single(frameDuration / 1s), velocityIterations, positionIterations);
}

}  // namespace vantoro
