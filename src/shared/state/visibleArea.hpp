#pragma once

#include <optional>

#include "platform/core/geometry.hpp"
#include "platform/core/signal.hpp"
#include "shared/kinds/orientation.hpp"

namespace vantoro {

class Platform;
struct GameConfig;

/// What every layout is measured against: the part of the design canvas that the screen shows, and
/// the kind of device. Read the fields; only the methods below change them.
///
/// It does not follow the device by itself, since turns are held back while the venue is built. A
/// start in landscape leaves the edges in portrait terms until the first apply().
class VisibleArea {
public:
  enum class Axis { x, y };

  VisibleArea(const Platform& platform, const GameConfig& config);

  double minVisX = 0;
  double minVisY = 0;
  double maxVisX = 0;
  double maxVisY = 0;
  double W = 0;
  double H = 0;
  double centerX = 0;
  double centerY = 0;
  double Wp = 0;  ///< The shorter side.
  double Hp = 0;

  Orientation globalOrientation = Orientation::portrait;
  Orientation startOrientation = Orientation::portrait;
  Axis focusMinVis = Axis::x;  ///< Along which the upright screen reaches beyond the canvas.
  double flipShiftX = 0;       ///< What pages add to their positions.
  double flipShiftY = 0;
  bool androidUI = false;  ///< The screen has changed size by other than a turn.
  double minXDiff = 0;     ///< How far that moved the left edge.

  double CW = 0;  ///< The canvas; upright once setPortraitOrientation() has run.
  double CH = 0;
  double CWp = 0;  ///< The canvas held upright.
  double CHp = 0;
  double popupSize = 0;  ///< The shorter side of the visible area at the start.
  double popupCornerRad = 0;
  double offset = 0;  ///< The side margin of the host's speech bubble.
  bool isSmallDevice = false;

  bool isAmazonTVBuild = false;
  bool isAndroidTVBuild = false;
  bool isTV = false;

  static constexpr double newTextScale = 1.1;
  static constexpr double newTextOffset = 10;
  double newTickerOffset = 0;

  Vec2 center() const { return {centerX, centerY}; }
  Vec2 size() const { return {W, H}; }
  Bounds bounds() const { return {minVisX, minVisY, maxVisX, maxVisY}; }
  bool isLandscape() const { return vantoro::isLandscape(globalOrientation); }

  /// A turn has been applied and the fields are the new ones. Lay out again. The only moment at
  /// which any of them changes; only the owner of the area emits it.
  mutable Signal<Orientation> orientationChanged;
  /// While those who heard of a turn lay out again: the blind's pages open without the spinner.
  bool isTurning() const { return isTurning_; }

  // For the shell, which holds the one VisibleArea& (everyone else has it const), in the order of
  // a change.

  /// Sets `globalOrientation` from the device, which may be lying flat, and `androidUI`.
  Orientation readDevice();
  /// For a screen that has changed size: measures all again, the portrait terms too.
  void refit();
  /// Measures the area and, for an orientation other than the one applied last, tells everyone.
  void apply();
  /// Puts the area into portrait terms for a rebuild, and makes the next apply() tell everyone.
  void setPortraitOrientation();

private:
  void setEdges(const Bounds& edges);
  void measure(const Bounds& edges);
  void measurePortraitTerms();
  void measureCanvas();

  const Platform& platform_;
  Orientation lastDeviceOrientation_ = Orientation::portrait;
  std::optional<Orientation> lastAppliedOrientation_;
  Vec2 storedPixelSize_;
  bool hasMeasuredShift_ = false;
  bool isTurning_ = false;
};

}  // namespace vantoro
