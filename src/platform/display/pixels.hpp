#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.hpp"
#include "platform/core/geometry.hpp"

namespace vantoro {

/// A picture in memory, top row first. A pixel's bytes are red, green, blue and opacity, with the
/// colour premultiplied.
struct Pixels {
  enum class Format { png, jpeg };

  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> data;

  static Pixels transparent(int width, int height);
  /// From rows of premultiplied blue, green, red and opacity, `stride` bytes apart, as a graphics
  /// system's shared buffers hold them. With `hasAlpha` false the fourth byte is ignored.
  static Pixels fromBgra(const std::uint8_t* rows, int width, int height, int stride,
                         bool hasAlpha);

  /// The size that the start of a PNG or JPEG file gives. None for any other file, and for a
  /// picture too large to be worth decoding.
  static std::optional<Vec2> measure(std::string_view file);
  /// Empty when the file is broken or measure() refuses it. Safe on any thread.
  static Pixels decode(std::string_view file);
  /// The bytes of a file; none on failure. JPEG shows transparency as black.
  std::optional<std::string> encode(Format format) const;

  bool empty() const { return data.empty(); }
  /// Still premultiplied.
  Color at(int x, int y) const;
  /// The next smaller mipmap.
  Pixels halved() const;
};

}  // namespace vantoro
