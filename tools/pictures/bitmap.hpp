#pragma once

#include <cstdint>
#include <vector>

namespace vantoro::content {

/// Colour already multiplied by alpha, so that averaging leaves no dark fringe.
struct Pixel {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t alpha = 0;

  bool operator==(const Pixel&) const = default;
};

struct Area {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// A picture in memory, rows from the top.
struct Bitmap {
  Bitmap() = default;
  /// A transparent picture.
  Bitmap(int width, int height);

  Pixel& at(int x, int y) { return pixels[y * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[y * width + x]; }
  /// Beyond the edges, the edges repeat.
  const Pixel& nearest(int x, int y) const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

/// Shrinks a picture, each new pixel being the average of the area that it covers.
Bitmap shrunk(const Bitmap& picture, int width, int height);

/// Half the size; odd sides round up.
Bitmap halved(const Bitmap& picture);

/// The smallest area that holds everything visible; empty for a blank picture.
Area visibleArea(const Bitmap& picture);

}  // namespace vantoro::content
