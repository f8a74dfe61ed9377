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

void TiltLight::add(const Ref<Shape>& shape) {
  std::erase_if(shapes_, [](const std::weak_ptr<Shape>& known) {
    const auto alive = known.lock();
    return !alive || alive->isRemoved();
  });
  shapes_.push_back(shape);
}

void TiltLight::sweep() {
  sweepPosition_ += sweepStep * sweepDirection_;
  if (std::abs(sweepPosition_) > 1) sweepDirection_ = sweepPosition_ > 0 ? -1 : 1;
  shineFrom(sweepPosition_);
}

void TiltLight::tilt(Vec2 gravity) {
  double across = 0;
  switch (screen_.globalOrientation) {
    case Orientation::portrait: across = gravity.x; break;
    case Orientation::portraitUpsideDown: across = -gravity.x; break;
    case Orientation::landscapeLeft: across = gravity.y; break;
    case Orientation::landscapeRight: across = -gravity.y; break;
  }
  shineFrom(-std::clamp(across * tiltGain, -1.0, 1.0));
}

void TiltLight::shineFrom(double side) {
  const double angle = radians(90 * side);
  for (const auto& known : shapes_) {
    if (const auto shape = known.lock()) {
      shape->setLightDirection({std::sin(angle), std::cos(angle), lightHeight});
    }
  }
}

}  // namespace vantoro
