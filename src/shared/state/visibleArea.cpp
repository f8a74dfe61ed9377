/*
 * Measures the visible part of the canvas into plain fields and settles how the screen is held and
 * what kind of device it belongs to. The constructor takes the first reading; after that
 * readDevice() picks the orientation, refit() measures again after a change of size, and apply()
 * publishes the edges and emits the signal. The last applied orientation links these steps: while
 * it is empty, as at the start or after a change of size, the next apply() emits even without a
 * turn.
 */
#include "shared/state/visibleArea.hpp"

#include <utility>

#include "platform/device/screen.hpp"
#include "platform/display/stage.hpp"
#include "platform/platform.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {
namespace {

constexpr double smallDiagonalInches = 5.5;
constexpr double cornersToPopupSide = 30;
constexpr double bubbleMarginShare = 0.03;
/// The long sides, in pixels, of the phones that do not report their density.
constexpr double smallLongSides[] = {480, 960, 1136, 1334, 1920};

bool isSmallScreen(const Screen& screen, const Device& device) {
  if (device.isAndroid()) {
    // The diagonal in pixels over the density gives inches: 1080 by 1920 at 440 dots per inch is
    // about 5.0, which counts as small.
    return screen.metrics().pixelSize.length() / screen.dotsPerInch() <= smallDiagonalInches;
  }
  // The window may be any size; what counts is the device that it stands in for.
  const double longSide = std::max(device.nativePixels.x, device.nativePixels.y);
  return std::ranges::find(smallLongSides, longSide) != std::end(smallLongSides);
}

Bounds upright(const Bounds& edges) {
  // Swaps the axes of both corners: x from -100 to 1100 and y from 0 to 700 become x from 0 to 700
  // and y from -100 to 1100. A square stays as it is.
  return edges.width() > edges.height() ? Bounds{edges.yMin, edges.xMin, edges.yMax, edges.xMax}
                                        : edges;
}

/// Nothing while the device lies flat.
std::optional<Orientation> orientationOf(DeviceOrientation device) {
  switch (device) {
    case DeviceOrientation::portrait: return Orientation::portrait;
    case DeviceOrientation::portraitUpsideDown: return Orientation::portraitUpsideDown;
    case DeviceOrientation::landscapeLeft: return Orientation::landscapeLeft;
    case DeviceOrientation::landscapeRight: return Orientation::landscapeRight;
    case DeviceOrientation::faceUp:
    case DeviceOrientation::faceDown: break;
  }
  return std::nullopt;
}

Orientation orientationByShape(const DisplayMetrics& metrics) {
  return metrics.isLandscape() ? Orientation::landscapeLeft : Orientation::portrait;
}

}  // namespace

VisibleArea::VisibleArea(const Platform& platform, const GameConfig& config) : platform_(platform) {
  const DisplayMetrics& metrics = platform.screen.metrics();
  measure(metrics.visibleBounds());
  // Only the four edges are turned upright here; W, H and the centre keep the screen's real shape
  // from measure(), which must run first because bounds() reads its result.
  setEdges(upright(bounds()));
  measurePortraitTerms();
  globalOrientation = startOrientation = orientationByShape(metrics);
  lastDeviceOrientation_ = orientationOf(platform.screen.orientation()).value_or(startOrientation);
  storedPixelSize_ = metrics.pixelSize;

  const Device& device = platform.device;
  if (device.isSimulator) {
    isAmazonTVBuild = device.model == "AFTB" || device.model == "AFTM";
  } else if (device.isAndroidTv) {
    isAmazonTVBuild = config.isAmazon;
    isAndroidTVBuild = !config.isAmazon;
  } else {
    isAmazonTVBuild = device.isFireTv;
  }
  isTV = isAmazonTVBuild || isAndroidTVBuild;
  isSmallDevice = !isTV && isSmallScreen(platform.screen, device);
  measureCanvas();
}

Orientation VisibleArea::readDevice() {
  const DisplayMetrics& metrics = platform_.screen.metrics();
  lastDeviceOrientation_ =
      orientationOf(platform_.screen.orientation()).value_or(lastDeviceOrientation_);
  // The screen's shape overrules the sensor: a device held in landscape whose screen is still
  // portrait gives portrait, so the orientation always agrees with the measured edges.
  const bool fitsShape = vantoro::isLandscape(lastDeviceOrientation_) == metrics.isLandscape();
  globalOrientation = fitsShape ? lastDeviceOrientation_ : orientationByShape(metrics);

  const Vec2 pixels = metrics.pixelSize;
  // Comparing each side with both new ones lets a turn pass: 1080 by 1920 becoming 1920 by 1080
  // changes nothing here, while 1080 by 1800 sets androidUI, which no method clears again.
  const auto isStillASide = [&](double side) { return side == pixels.x || side == pixels.y; };
  if (!isStillASide(storedPixelSize_.x) || !isStillASide(storedPixelSize_.y)) {
    androidUI = true;
    storedPixelSize_ = pixels;
  }
  return globalOrientation;
}

void VisibleArea::refit() {
  const double leftBefore = minVisX;
  const Vec2 sizeBefore = size();
  measure(platform_.screen.metrics().visibleBounds());
  measurePortraitTerms();
  // A new shape moves the edges that things hang from, as a turn does, so everyone must hear of it.
  if (size() != sizeBefore) lastAppliedOrientation_.reset();
  // Such changes come in pairs, a system bar showing and hiding again; the first gives the shift.
  if (!hasMeasuredShift_) minXDiff = minVisX - leftBefore;
  // Every second call leaves minXDiff alone: a left edge going from 0 to -20 stores -20, and its
  // return to 0 does not replace that with 20.
  hasMeasuredShift_ = !hasMeasuredShift_;
}

void VisibleArea::apply() {
  measure(platform_.screen.metrics().visibleBounds());
  // Needs the edges just measured. With focusMinVis on y and minVisX at -40, the shifts are 40 and
  // -40.
  flipShiftX = focusMinVis == Axis::x ? minVisY : -minVisX;
  flipShiftY = focusMinVis == Axis::x ? 0 : minVisX;

  // The new orientation is stored before anyone is told, so a listener that calls apply() again
  // for the same orientation returns here instead of emitting without end.
  if (std::exchange(lastAppliedOrientation_, globalOrientation) == globalOrientation) return;
  isTurning_ = true;
  orientationChanged.emit(globalOrientation);
  isTurning_ = false;
}

void VisibleArea::setPortraitOrientation() {
  // Unlike the constructor, this puts W, H and the centre into upright terms too, until the next
  // measurement.
  measure(upright(platform_.screen.metrics().visibleBounds()));
  CW = CWp;
  CH = CHp;
  flipShiftX = flipShiftY = 0;
  lastAppliedOrientation_.reset();
}

void VisibleArea::measureCanvas() {
  const DisplayMetrics& metrics = platform_.stage.metrics();
  CW = metrics.contentSize.x;
  CH = metrics.contentSize.y;
  CWp = std::min(CW, CH);
  CHp = std::max(CW, CH);
  popupSize = std::min(metrics.actualSize.x, metrics.actualSize.y);
  popupCornerRad = popupSize / cornersToPopupSide;
  offset = bubbleMarginShare * metrics.actualSize.x;
}

void VisibleArea::setEdges(const Bounds& edges) {
  minVisX = edges.xMin;
  minVisY = edges.yMin;
  maxVisX = edges.xMax;
  maxVisY = edges.yMax;
}

void VisibleArea::measure(const Bounds& edges) {
  setEdges(edges);
  W = edges.width();
  H = edges.height();
  centerX = edges.center().x;
  centerY = edges.center().y;
}

void VisibleArea::measurePortraitTerms() {
  // Less than this beyond the canvas is only rounding.
  constexpr double tolerance = 1e-6;
  Wp = std::min(W, H);
  Hp = std::max(W, H);
  // A minVisX of 0 with a minVisY of -50 gives y; a minVisX of -50 gives x, as does a screen that
  // reaches beyond the canvas on neither axis.
  focusMinVis = minVisX >= -tolerance && minVisY < -tolerance ? Axis::y : Axis::x;
}

}  // namespace vantoro
