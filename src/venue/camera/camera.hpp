#pragma once

#include <optional>

#include "platform/core/geometry.hpp"
#include "platform/core/numbered.hpp"
#include "platform/core/time.hpp"
#include "seating/blockLayout.hpp"

namespace vantoro {

/// How the venue lies on the screen: a level point p is drawn at position + p * scale.
struct CameraPose {
  Vec2 position;
  double scale = 1;

  Vec2 toContent(Vec2 levelPoint) const { return position + levelPoint * scale; }
  Vec2 toLevel(Vec2 contentPoint) const { return (contentPoint - position) / scale; }

  /// The pose that draws `levelPoint` at `contentPoint`.
  static CameraPose showing(Vec2 levelPoint, Vec2 contentPoint, double scale) {
    return {contentPoint - levelPoint * scale, scale};
  }
};

/// What the camera knows of the screen.
struct CameraScreen {
  Bounds visible;
  double menuHeight = 0;  ///< Where the overview counts the top bar to end.
  double barFoot = 0;     ///< The lowest point that the top bar draws. A close-up keeps below it.
  /// The corner that a television's key hints take. A close-up keeps its seats out of it.
  std::optional<Bounds> keyHints;
  bool isTV = false;

  bool isLandscape() const { return visible.width() > visible.height(); }
  friend bool operator==(const CameraScreen&, const CameraScreen&) = default;
};

struct ZoomLimits {
  double closeUp = 2.08;  ///< Block 1 fills the screen.
  double wholeVenue = 0.384;
};

/// Where the player looks, and how that may change: the zoom limits, the edges of the map, the
/// fling, and the tether that keeps a new player at block 1. It draws nothing, and moves by the
/// frame and not by the millisecond.
class Camera {
public:
  /// Below this scale blocks show their names, and a tap picks a block and not a seat.
  static constexpr double zoomedOutCutoff = 1.2;
  static constexpr double doubleTapZoomOutScale = 0.7;
  static constexpr double hardMaxScale = 3.77;
  /// A close-up never goes further out, so that a tap or the remote still picks seats in it.
  static constexpr double leastCloseUp = 1.22;

  struct Level {
    Vec2 size;
    Vec2 block1Span;  ///< Sets the greatest close-up scale.
    /// Where each block's chairs are drawn, from edge to edge.
    Numbered<Bounds> blocks;
    std::optional<double> minZoomScale;  ///< The edition's own whole-venue scale.
  };

  Camera(const Level& level, const CameraScreen& screen);

  CameraPose pose;
  /// The last step of a drag, which the fling carries on.
  Vec2 momentum;
  /// The point of the screen that the last pinch zoomed about. Springing back from beyond the
  /// greatest scale keeps it still, as the pinch did.
  std::optional<Vec2> zoomPoint;

  void setScreen(const CameraScreen& screen) { screen_ = screen; }
  const CameraScreen& screen() const { return screen_; }
  Vec2 levelSize() const { return level_.size; }

  /// While set, the scale stays at the close-up and the view springs back to block 1.
  void setStarterPhase(bool isStarter) { isStarter_ = isStarter; }
  bool isStarter() const { return isStarter_; }

  const ZoomLimits& zoomLimits() const { return zoomLimits_; }
  /// Works the whole-venue scale out again for the screen as it now lies.
  void fitWholeVenue(bool isFirstStartup);
  /// Never so small that the map would not fill the screen.
  double minScale() const;
  double maxScale() const;
  bool isZoomedOut() const { return pose.scale < zoomedOutCutoff; }

  // Places to move to.

  /// The point of the screen that a zoom without a point of its own is centred on.
  Vec2 focus() const;
  /// The part of the screen that a close-up fills: all of it below the top bar.
  Bounds room() const;
  CameraPose wholeVenueView() const;
  /// A block whole in the room and clear of the key hints, as close as the close-up scale and the
  /// room allow, and as near the room's middle as the hints allow.
  CameraPose closeUpOf(int block) const;
  /// Where a new player is kept.
  CameraPose blockOneFraming() const { return closeUpOf(1); }
  /// The close-up of a level point, kept clear of the map's edges.
  CameraPose closeUpOn(Vec2 levelPoint) const;
  /// Out from near the close-up; otherwise in: onto the block that was tapped, or else onto the
  /// given point of the screen.
  CameraPose doubleTapTarget(Vec2 contentPoint, std::optional<int> block = {}) const;
  Milliseconds timeToReach(const CameraPose& target) const;
  /// The block that a level point lies in, or the nearest.
  std::optional<int> blockNear(Vec2 levelPoint) const;

  void zoomAboutFocus(double scale);

  // A frame's work.

  /// With a finger down: keeps the view in bounds and sets the speeds below.
  void hold();
  /// With none: springs and the fling. Gives how far the view was pushed back inside the map.
  Vec2 coast();

  /// The share of a drag that reaches the camera, by axis; less near the end of the tether.
  Vec2 moveSpeed{1, 1};
  /// The same for a pinch, near the greatest scale.
  double zoomSpeed = 1;

private:
  /// The positions at which the map, less `margin` level units all round, fills the screen.
  Bounds edges(double scale, double margin = 0) const;
  CameraPose keptInside(CameraPose target) const;
  double coveringScale() const;
  void zoomAbout(Vec2 contentPoint, double scale);
  void holdOnTether();
  void springToBlockOne();

  Level level_;
  CameraScreen screen_;
  ZoomLimits zoomLimits_;
  bool isStarter_ = false;
};

}  // namespace vantoro
