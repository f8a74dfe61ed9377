/*
 * Holds a picture's pixels, shrinks it and finds its visible part. Shrinking first works out,
 * separately for columns and rows, which old ones make up each new one and by how much. Each new
 * pixel is then the weighted average of the old pixels where those columns and rows cross.
 */
#include "pictures/bitmap.hpp"

#include <algorithm>

namespace vantoro::content {
namespace {

/// An old row or column, and how much of a new one it makes up.
struct Share {
  int index;
  float weight;
};

// From 5 to 2, the first new pixel takes 0.4 of old pixels 0 and 1 and 0.2 of pixel 2, which it
// shares with the second. The weights of each new pixel add up to 1.
std::vector<std::vector<Share>> sharesAlong(int oldLength, int newLength) {
  std::vector<std::vector<Share>> shares(newLength);
  for (int target = 0; target < newLength; ++target) {
    // In units of 1 / newLength of an old pixel, so that every border is a whole number.
    const int begin = target * oldLength;
    const int end = begin + oldLength;
    for (int index = begin / newLength; index * newLength < end; ++index) {
      const int overlap =
          std::min(end, (index + 1) * newLength) - std::max(begin, index * newLength);
      shares[target].push_back(
          {index, static_cast<float>(overlap) / static_cast<float>(oldLength)});
    }
  }
  return shares;
}

Pixel average(const Bitmap& picture, const std::vector<Share>& columns,
              const std::vector<Share>& rows) {
  float red = 0.5F, green = 0.5F, blue = 0.5F, alpha = 0.5F;  // So that truncation rounds.
  for (const Share& row : rows) {
    for (const Share& column : columns) {
      const Pixel& pixel = picture.at(column.index, row.index);
      const float weight = row.weight * column.weight;
      red += weight * pixel.red;
      green += weight * pixel.green;
      blue += weight * pixel.blue;
      alpha += weight * pixel.alpha;
    }
  }
  return {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue),
          static_cast<uint8_t>(alpha)};
}

}  // namespace

// The cast comes before the multiplication, so a large picture does not overflow int.
Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

// Needs a picture of at least one pixel, since clamp must not get an upper bound below its lower
// one.
const Pixel& Bitmap::nearest(int x, int y) const {
  return at(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

Bitmap shrunk(const Bitmap& picture, int width, int height) {
  const auto columns = sharesAlong(picture.width, width);
  const auto rows = sharesAlong(picture.height, height);
  Bitmap result(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) result.at(x, y) = average(picture, columns[x], rows[y]);
  }
  return result;
}

Bitmap halved(const Bitmap& picture) {
  // Rounds up, so that 5 becomes 3 and a side of 1 stays 1 and does not vanish.
  return shrunk(picture, (picture.width + 1) / 2, (picture.height + 1) / 2);
}

Area visibleArea(const Bitmap& picture) {
  int left = picture.width, top = picture.height, right = 0, bottom = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.at(x, y).alpha == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      // Rows are visited from the top down, so the latest visible one is the lowest and needs no
      // comparison.
      bottom = y + 1;
    }
  }
  // Without a visible pixel, right is still 0 and not beyond left, so the result is an empty area.
  return right > left ? Area{left, top, right - left, bottom - top} : Area{};
}

}  // namespace vantoro::content
