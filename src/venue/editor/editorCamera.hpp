#pragma once

#include <map>

#include "platform/core/geometry.hpp"
#include "platform/display/touch.hpp"

namespace vantoro {

/// The editor's view of the level: where the level's origin lies on the screen, and its scale.
/// One finger pans and two pinch; there is no momentum. It draws nothing: the scene puts the
/// level group where it says.
class EditorCamera {
public:
  struct Bounds {
    double left = 0;    ///< The level's left edge may come no further right than this.
    double top = 0;     ///< Nor its top edge further down.
    double right = 0;   ///< Its right edge no further left.
    double bottom = 0;  ///< Nor its bottom edge further up.
    Vec2 levelSize{1, 1};
    double minScale = 0.33;
    double maxScale = 2;
  };

  EditorCamera(Vec2 position, double scale, Bounds bounds)
      : position_(position), scale_(scale), bounds_(bounds) {}

  Vec2 position() const { return position_; }
  double scale() const { return scale_; }
  /// Where a point of the screen lies in the level.
  Vec2 toLevel(Vec2 screenPoint) const { return (screenPoint - position_) / scale_; }

  void touch(const TouchEvent& event);
  /// By `step` at a time, about the level's origin, while the scale stays within its bounds.
  void zoomBy(double step);
  /// Keeps the level on the screen, centred on an axis where it is smaller than the screen, and
  /// the scale within its bounds; every frame.
  void clamp();

private:
  struct Pinch {
    double distance = 0;
    Vec2 middle;
    double scale = 1;
  };

  Vec2 position_;
  double scale_;
  Bounds bounds_;
  std::map<TouchId, Vec2> fingers_;  ///< Where each finger came down.
  TouchId first_ = 0;
  Vec2 offset_;  ///< From the camera to the finger that pans, or to the pinch's middle.
  std::optional<Pinch> pinch_;
};

}  // namespace vantoro
