/*
 * Keeps the stage's metrics in step with the pixel size and the orientation. The constructor sets
 * the metrics first, because the choice of picture suffix reads them. Later, resize() and turn()
 * each work out a matching size and orientation and leave it to change() to update the stage and
 * then signal.
 */
#include "platform/device/screen.hpp"

#include "platform/core/deliveries.hpp"
#include "platform/device/device.hpp"
#include "platform/display/stage.hpp"

namespace vantoro {
namespace {

using enum DeviceOrientation;

constexpr double fullResolutionOnStickFrom = 2;

// A square counts as portrait, as it does in DisplayMetrics::isLandscape().
DeviceOrientation usualOrientation(Vec2 pixelSize) {
  return pixelSize.x > pixelSize.y ? landscapeLeft : portrait;
}

}  // namespace

DisplayConfig DisplayConfig::of(const Device& device) {
  const bool isStick = device.isFireTvStick || device.model == "AFTM" || device.model == "AFTT";
  return isStick ? DisplayConfig{.fullResolutionFrom = fullResolutionOnStickFrom} : DisplayConfig{};
}

Screen::Screen(Stage& stage, const Device& device, Vec2 pixelSize, Deliveries& deliveries)
    : stage_(stage),
      device_(device),
      deliveries_(deliveries),
      config_(DisplayConfig::of(device)),
      orientation_(usualOrientation(pixelSize)) {
  stage_.setMetrics(DisplayMetrics::letterbox(config_.canvas, pixelSize));
  // The inverse of contentScale is pixels to a content unit. On 1080 by 1920 pixels it is 1080 /
  // 1600 = 0.675, which reaches the default 0.66 and takes the full pictures; 750 by 1334 gives
  // 0.47 and "@2x".
  stage_.setImageSuffix(1 / metrics().contentScale >= config_.fullResolutionFrom ? "" : "@2x");
}

const DisplayMetrics& Screen::metrics() const {
  return stage_.metrics();
}

double Screen::dotsPerInch() const {
  return metrics().pixelSize.length() / device_.diagonalInches;
}

void Screen::resize(Vec2 pixelSize) {
  const auto delivery = deliveries_.open();
  if (pixelSize.x < 1 || pixelSize.y < 1) return;
  const DeviceOrientation shape = usualOrientation(pixelSize);
  // While the shape stays the same the orientation is kept, so a new size alone does not undo
  // landscapeRight or faceUp.
  change(pixelSize, shape == usualOrientation(metrics().pixelSize) ? orientation_ : shape);
}

void Screen::turn(DeviceOrientation orientation) {
  const auto delivery = deliveries_.open();
  Vec2 size = metrics().pixelSize;
  const bool isFlat = orientation == faceUp || orientation == faceDown;
  const bool isLandscape = orientation == landscapeLeft || orientation == landscapeRight;
  // Lying flat does not tell which side is up, so the sides stay as they were.
  if (!isFlat && isLandscape != metrics().isLandscape()) std::swap(size.x, size.y);
  change(size, orientation);
}

void Screen::change(Vec2 pixelSize, DeviceOrientation orientation) {
  // Compared before setMetrics() replaces the old size.
  const bool isResized = pixelSize != metrics().pixelSize;
  if (isResized) stage_.setMetrics(DisplayMetrics::letterbox(config_.canvas, pixelSize));
  if (std::exchange(orientation_, orientation) != orientation) orientationChanged.emit(orientation);
  if (isResized) resized.emit();
}

}  // namespace vantoro
