#pragma once

#include <string>

#include "platform/core/geometry.hpp"

namespace vantoro {

/// How the design canvas lies on the screen. The canvas is centred and scaled to be wholly visible,
/// so along one axis the screen reaches beyond it.
struct DisplayMetrics {
  Vec2 pixelSize;           ///< The screen, in pixels.
  Vec2 contentSize;         ///< The canvas in content units, its sides swapped in landscape.
  Vec2 screenOrigin;        ///< The screen's top left corner in content units; never positive.
  Vec2 actualSize;          ///< The screen in content units.
  double contentScale = 1;  ///< Content units to a pixel.

  /// Letterboxes a portrait canvas on a screen, turning it when the screen is wider than tall.
  static DisplayMetrics letterbox(Vec2 portraitCanvas, Vec2 pixelSize);

  bool isLandscape() const { return pixelSize.x > pixelSize.y; }
  Bounds visibleBounds() const { return Bounds::around(contentSize / 2, actualSize); }
  Vec2 pixelToContent(Vec2 pixel) const { return screenOrigin + pixel * contentScale; }
};

}  // namespace vantoro
