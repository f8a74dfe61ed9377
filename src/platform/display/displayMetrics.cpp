/*
 * Fits the canvas to a screen by its tighter side and splits the spare room evenly around it.
 */
#include "platform/display/displayMetrics.hpp"

namespace vantoro {

DisplayMetrics DisplayMetrics::letterbox(Vec2 portraitCanvas, Vec2 pixelSize) {
  DisplayMetrics metrics;
  // At least one pixel each way keeps the divisions below from dividing by zero.
  metrics.pixelSize = {std::max(pixelSize.x, 1.0), std::max(pixelSize.y, 1.0)};
  const Vec2 canvas =
      metrics.isLandscape() ? Vec2(portraitCanvas.y, portraitCanvas.x) : portraitCanvas;
  const Vec2 pixels = metrics.pixelSize;
  metrics.contentSize = canvas;
  metrics.contentScale = std::max(canvas.x / pixels.x, canvas.y / pixels.y);
  // Multiplying first keeps the side that fits exactly the canvas's.
  metrics.actualSize = {std::max(canvas.x, canvas.y * pixels.x / pixels.y),
                        std::max(canvas.y, canvas.x * pixels.y / pixels.x)};
  // A 1600 by 2560 canvas on 1080 by 1920 pixels has an actual size of 1600 by about 2844, so the
  // origin is about (0, -142).
  metrics.screenOrigin = (canvas - metrics.actualSize) / 2;
  return metrics;
}

}  // namespace vantoro
