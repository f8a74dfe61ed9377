/*
 * Derives surface directions from the slopes of a grey relief, reading heights from the green
 * channel and storing a unit vector in each opaque pixel.
 */
#include "pictures/normalMap.hpp"

#include <cmath>

namespace vantoro::content {
namespace {

// Maps -1..1 onto a byte: -1 gives 0, 0 gives 127.5, which rounds to 128, and 1 gives 255.
uint8_t toChannel(float component) {
  return static_cast<uint8_t>(std::lround((component + 1) * 127.5F));
}

}  // namespace

Bitmap normalMap(const Bitmap& heights, float depth) {
  // Adding the side before taking the remainder turns -1 into the last column or row.
  const auto height = [&](int x, int y) {
    return heights.at((x + heights.width) % heights.width, (y + heights.height) % heights.height)
        .green;
  };
  // Sobel's operator: differences across two pixels, weighted 1, 2, 1.
  const float slopePerStep = depth / (255 * 8);
  Bitmap normals(heights.width, heights.height);
  for (int y = 0; y < heights.height; ++y) {
    for (int x = 0; x < heights.width; ++x) {
      const auto column = [&](int c) {
        return height(c, y - 1) + 2 * height(c, y) + height(c, y + 1);
      };
      const auto row = [&](int r) {
        return height(x - 1, r) + 2 * height(x, r) + height(x + 1, r);
      };
      // Left minus right, so ground that falls to the right tilts the normal right. As y grows
      // downwards, the row below comes first for up.
      const float right = slopePerStep * static_cast<float>(column(x - 1) - column(x + 1));
      const float up = slopePerStep * static_cast<float>(row(y + 1) - row(y - 1));
      const float length = std::sqrt(right * right + up * up + 1);
      normals.at(x, y) = {toChannel(right / length), toChannel(up / length), toChannel(1 / length),
                          255};
    }
  }
  return normals;
}

}  // namespace vantoro::content
