/*
 * Turns a side from -1 to 1 into a light direction for each shape. The constructor picks where the
 * side comes from: nowhere on a television, a step each frame in the simulator, accelerometer
 * readings elsewhere. Shapes are held weakly, so both passes lock each one before use.
 */
#include "shared/widgets/tiltLight.hpp"

#include "platform/platform.hpp"
#include "platform/services/sensors.hpp"
#include "platform/services/services.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/visibleArea.hpp"

namespace vantoro {
namespace {

constexpr double readingsASecond = 60;
constexpr double sweepStep = 0.02;
/// The light reaches the side at half of the earth's gravity.
constexpr double tiltGain = 2;
constexpr double lightHeight = 0.2;

}  // namespace

TiltLight::TiltLight(Platform& platform, const GameConfig& config, const VisibleArea& screen)
    : screen_(screen), scope_(platform.scheduler) {
  if (screen.isTV) return;
  Accelerometer& accelerometer = *platform.services.accelerometer;
  accelerometer.setFrequency(readingsASecond);
  if (config.isSimulator) {
    scope_.everyFrame([this](const FrameEvent&) { sweep(); });
  } else {
    scope_.listen(accelerometer.measured, [this](const Acceleration& reading) {
      tilt({reading.xGravity, reading.yGravity});
    });
  }
}

void TiltLight::add(const Ref<Shape>& shape, Sweep sweep) {
  // Entries are dropped only here; until the next addition the passes skip those whose shape is
  // gone.
  std::erase_if(lit_, [](const Lit& known) {
    const auto alive = known.shape.lock();
    return !alive || alive->isRemoved();
  });
  lit_.push_back({.shape = shape, .sweep = sweep});
}

void TiltLight::sweep() {
  for (Lit& known : lit_) {
    const auto shape = known.shape.lock();
    if (!shape) continue;
    // A reference, so that a turn at either end is kept for the next frame, in the shape's own
    // entry or in the shared direction. One crossing takes about 100 frames.
    double& direction = known.sweep == Sweep::alone ? known.direction : sharedDirection_;
    known.position += sweepStep * direction;
    if (known.position > 1) direction = -1;
    if (known.position < -1) direction = 1;
    shineFrom(*shape, known.position);
  }
}

void TiltLight::tilt(Vec2 gravity) {
  double across = 0;
  switch (screen_.globalOrientation) {
    case Orientation::portrait: across = gravity.x; break;
    case Orientation::portraitUpsideDown: across = -gravity.x; break;
    case Orientation::landscapeLeft: across = gravity.y; break;
    case Orientation::landscapeRight: across = -gravity.y; break;
  }
  // An across of 0.25 gives a side of -0.5; from 0.5 upwards the side stays at -1.
  const double side = -std::clamp(across * tiltGain, -1.0, 1.0);
  for (const Lit& known : lit_) {
    if (const auto shape = known.shape.lock()) shineFrom(*shape, side);
  }
}

void TiltLight::shineFrom(Shape& shape, double side) {
  // A side of 0 gives the direction (0, 1, 0.2), and a side of 1 gives (1, 0, 0.2).
  const double angle = radians(90 * side);
  shape.setLightDirection({std::sin(angle), std::cos(angle), lightHeight});
}

}  // namespace vantoro
