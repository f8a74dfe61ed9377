/*
 * Holds a picture that comes from a file, from pixels, from a stream or as a canvas, and readies
 * it for drawing. prefetch() may decode ahead on a thread; finishDecoding() collects that result
 * or does the work on the spot. Either way prepare() makes a chain of ever smaller levels and a
 * grid of opaque cells. takeLevels() gives the levels away, while the grid stays for isOpaque().
 */
#include "platform/display/texture.hpp"

#include <utility>

#include "platform/files/diskFile.hpp"

namespace vantoro {
namespace {

constexpr int cellSide = 16;  // Opacity is noted for squares of this many pixels.

/// Smaller pictures decode in less time than it takes to start a thread.
constexpr double minPrefetchArea = 96 * 96;

Pixels decodeFile(const std::filesystem::path& file) {
  return Pixels::decode(readDiskFile(file).value_or(""));
}

int cellsAcross(int pixels) {
  // Rounds up, so 100 pixels need 7 cells, the last covering only 4 pixels.
  return (pixels + cellSide - 1) / cellSide;
}

bool isCellOpaque(const Pixels& pixels, int column, int row) {
  const int right = std::min((column + 1) * cellSide, pixels.width);
  const int bottom = std::min((row + 1) * cellSide, pixels.height);
  for (int y = row * cellSide; y < bottom; ++y) {
    const std::uint32_t* line = pixels.data.data() + static_cast<std::size_t>(y) * pixels.width;
    for (int x = column * cellSide; x < right; ++x) {
      // The top byte is the opacity, and a single pixel below 255 spoils the whole cell.
      if (line[x] >> 24 != 0xff) return false;
    }
  }
  return true;
}

}  // namespace

Texture::Texture(std::filesystem::path file, Vec2 pixelSize, Vec2 size)
    : file_(std::move(file)), pixelSize_(pixelSize), size_(size) {}

Texture::Texture(Pixels pixels, Vec2 size)
    : pixelSize_(pixels.width, pixels.height), size_(size), pixels_(std::move(pixels)) {}

Texture::Texture(Vec2 pixelSize) : pixelSize_(pixelSize), size_(pixelSize), isCanvas_(true) {}

Texture::Texture(Streamed /*kind*/, Pixels pixels) : Texture(std::move(pixels), {}) {
  size_ = pixelSize_;
  isStreamed_ = true;
}

void Texture::update(Pixels pixels) {
  pixelSize_ = size_ = Vec2(pixels.width, pixels.height);
  pixels_ = std::move(pixels);
  ++version_;
}

const Pixels& Texture::pixels() {
  if (readBack_) return *readBack_;
  if (pixels_.empty() && isResource()) pixels_ = decodeFile(file_);
  return pixels_;
}

bool Texture::isBrightAt(Vec2 point) {
  // The point is a share of the picture. Leaving out 1 keeps the index inside: 0.99 of 10 pixels
  // is column 9. Written as a negation, the test also turns away NaN.
  if (!(point.x >= 0 && point.x < 1 && point.y >= 0 && point.y < 1)) return false;
  const Pixels& picture = pixels();
  if (picture.empty()) return true;
  const auto x = static_cast<int>(point.x * picture.width);
  return picture.at(x, static_cast<int>(point.y * picture.height)).g >= 0.5;
}

bool Texture::isOpaque(const Bounds& area) {
  if (isCanvas_ || isStreamed_) return false;
  if (!wasDecoded_) {
    // Blending a picture that proves opaque draws the same pixels, only with more work.
    if (isDecoding()) return false;
    finishDecoding();
  }
  const int columns = decoded_.columns;
  // An empty picture has no cells; leaving here also avoids a division by zero below.
  if (columns == 0) return false;
  const int rows = static_cast<int>(decoded_.opaqueCells.size()) / columns;
  const auto cell = [](double share, double pixels, int count) {
    return static_cast<int>(std::clamp(share * pixels / cellSide, 0.0, count - 1.0));
  };
  // Keeps an edge that lies on a cell border from drawing in the neighbour. In a picture 64 pixels
  // wide, an xMax of 0.25 falls exactly on column 1, and the small step back makes it column 0.
  constexpr double inward = 1e-6;
  const int lastColumn = cell(area.xMax - inward, pixelSize_.x, columns);
  const int lastRow = cell(area.yMax - inward, pixelSize_.y, rows);
  for (int row = cell(area.yMin + inward, pixelSize_.y, rows); row <= lastRow; ++row) {
    for (int column = cell(area.xMin + inward, pixelSize_.x, columns); column <= lastColumn;
         ++column) {
      if (!decoded_.opaqueCells[row * columns + column]) return false;
    }
  }
  return true;
}

void Texture::prefetch() {
  if (!isResource() || wasDecoded_ || decoding_.valid()) return;
  if (pixelSize_.x * pixelSize_.y < minPrefetchArea) return;
  decoding_ = std::async(std::launch::async | std::launch::deferred,
                         [file = file_] { return prepare(decodeFile(file)); });
}

bool Texture::isDecoding() const {
  // A task that was deferred reports another status and so does not count as decoding; it runs
  // when finishDecoding() asks for its result.
  return decoding_.valid() &&
         decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

std::vector<Pixels> Texture::takeLevels() {
  if (decoded_.levels.empty()) finishDecoding();
  // The levels are given away, so a later call finds none and prepares them again.
  return std::exchange(decoded_.levels, {});
}

void Texture::finishDecoding() {
  if (decoding_.valid()) {
    // get() leaves the future invalid, so a later call takes the other branch.
    decoded_ = decoding_.get();
  } else {
    decoded_ = prepare(isResource() && pixels_.empty() ? decodeFile(file_) : pixels_);
  }
  wasDecoded_ = true;
}

Texture::Decoded Texture::prepare(Pixels pixels) {
  Decoded result;
  result.columns = cellsAcross(pixels.width);
  for (int row = 0; row < cellsAcross(pixels.height); ++row) {
    for (int column = 0; column < result.columns; ++column) {
      result.opaqueCells.push_back(isCellOpaque(pixels, column, row));
    }
  }
  // The cells are read before this line because the pixels are moved away here. An empty picture
  // becomes one clear pixel, so there is always a level to halve or hand out.
  result.levels.push_back(pixels.empty() ? Pixels::transparent(1, 1) : std::move(pixels));
  while (result.levels.back().data.size() > 1) {
    result.levels.push_back(result.levels.back().halved());
  }
  return result;
}

}  // namespace vantoro
