#pragma once

#include <functional>
#include <string_view>

#include "platform/core/log.hpp"
#include "platform/display/display.hpp"
#include "platform/files/diskFile.hpp"
#include "platform/files/files.hpp"

namespace vantoro {

/// A Stage without a game, over the real resources and a scratch directory.
class StageRig {
public:
  StageRig(Vec2 canvas, Vec2 pixelSize);

  /// Adds a resource, or replaces one.
  void addResource(std::string_view name, std::string_view bytes) const;
  /// A PNG file whose colours are given pixel by pixel.
  static std::string png(int width, int height, const std::function<Color(int x, int y)>& colorAt);
  static std::string png(int width, int height, Color color);

private:
  TemporaryFolder scratch_;

public:
  Log log{[](std::string_view) {}};
  Files files;
  Stage stage{files, log};
  Group& root = stage.root();
};

}  // namespace vantoro
