#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/affine.hpp"
#include "platform/display/paint.hpp"
#include "platform/display/texture.hpp"

namespace vantoro {

/// A corner of a triangle, in pixels from the top left corner of what is drawn on.
struct Vertex {
  Vertex() = default;
  Vertex(Vec2 pixel, Vec2 uv, std::uint32_t tint, float hueRadians = 0)
      : x(static_cast<float>(pixel.x)),
        y(static_cast<float>(pixel.y)),
        u(static_cast<float>(uv.x)),
        v(static_cast<float>(uv.y)),
        color(tint),
        hue(hueRadians) {}

  float x, y, u, v;
  std::uint32_t color;  ///< As a pixel of Pixels.
  /// Here and not in the material, so that all hues share a batch. A sprite's side in pixels.
  float hue;
};

inline constexpr std::uint32_t opaqueWhite = 0xffffffff;

inline std::uint32_t premultiplied(const Color& color, double alpha) {
  const double opacity = std::clamp(color.a * alpha, 0.0, 1.0) * 255;
  const auto byte = [opacity](double channel) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0, 1.0) * opacity));
  };
  return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(1) << 24;
}

/// One mipmap of a texture. The level is picked for a whole object, which spares the shaders doing
/// it for every pixel, and each is a texture of its own on the device.
struct Sampling {
  Texture* texture = nullptr;
  int level = 0;
  bool repeats = false;

  /// For a texture of which `share`, by area, is spread over so many pixels.
  static Sampling fit(Texture& texture, double share, double pixelArea);
  /// Texture coordinates are multiplied by this, since halving drops an odd row or column.
  Vec2 stretch() const;

  friend bool operator==(const Sampling&, const Sampling&) = default;
};

enum class Shading : std::uint8_t {
  solid,
  picture,
  untinted,  ///< Stands in for `picture` when a whole batch turns out to be plain white.
  hue,
  lit,
  litPicture,
  pixelate,
  blur,
  custom,
  sprite,          ///< A picture drawn whole as a square point: one vertex at its centre.
  untintedSprite,  ///< Stands in for `sprite` as `untinted` does for `picture`.
};

/// What the rarer shadings need besides a texture.
struct Uniforms {
  std::array<double, 4> first{};
  std::array<double, 4> second{};
  Sampling normals;
  const std::string* effect = nullptr;
};

/// What is cut off whatever is drawn.
struct ClipRegion {
  static constexpr std::size_t maxMasks = 2;

  struct Mask {
    Sampling picture;  ///< Without a texture for the box of a turned container.
    Affine fromPixels;
    Vec2 pixelSize;
  };

  Bounds box;  ///< In whole pixels.
  std::vector<Mask> masks;
};

/// Triangles of one material can be drawn with one call.
struct Material {
  Sampling picture;
  Shading shading = Shading::solid;
  bool isOpaque = false;  ///< Replaces what is behind it, without blending.
  BlendMode blendMode = BlendMode::normal;
  int clip = 0;      ///< Its place in the pass's list; the first cuts nothing.
  int uniforms = 0;  ///< Likewise; the first is blank.

  friend bool operator==(const Material&, const Material&) = default;
};

}  // namespace vantoro
