/*
 * Builds a Stage of a given canvas and pixel size over the built resources and a scratch
 * directory, and makes PNG bytes for addResource() to put there.
 */
#include "support/stageRig.hpp"

#include <fstream>

#include "platform/render/material.hpp"

namespace vantoro {

// The scratch folder is declared before files, so it exists when its path is passed as the last
// three roots.
StageRig::StageRig(Vec2 canvas, Vec2 pixelSize)
    : files({VANTORO_RESOURCE_DIR, scratch_.path(), scratch_.path(), scratch_.path()}, log,
            Files::Durability::unsynced, Files::Writing::inPlace) {
  stage.setMetrics(DisplayMetrics::letterbox(canvas, pixelSize));
}

void StageRig::addResource(std::string_view name, std::string_view bytes) const {
  std::ofstream(scratch_.path() / name, std::ios::binary) << bytes;
}

std::string StageRig::png(int width, int height, const std::function<Color(int, int)>& colorAt) {
  Pixels pixels{width, height};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.data.push_back(premultiplied(colorAt(x, y), 1));
  }
  return pixels.encode(Pixels::Format::png).value();
}

std::string StageRig::png(int width, int height, Color color) {
  return png(width, height, [color](int, int) { return color; });
}

}  // namespace vantoro
