#pragma once

#include <array>
#include <memory>
#include <string>
#include <variant>

#include "platform/core/color.hpp"
#include "platform/core/geometry.hpp"
#include "platform/files/directory.hpp"

namespace vantoro {

class Texture;

/// A blend of two colours across an object.
struct Gradient {
  enum class Direction { down, up, right, left };

  Color from;
  Color to;
  Direction direction = Direction::down;
};

/// A picture stretched over a shape, or tiled across it.
struct ImageFill {
  std::string file;
  Directory directory = Directory::resources;
  /// Instead of the file: a picture in memory, of which `source`, as shares of it, is one copy.
  /// Pictures that share one texture this way share a batch. A part does not repeat.
  std::shared_ptr<Texture> texture;
  Bounds source{0, 0, 1, 1};
  bool repeats = false;
  Vec2 scale{1, 1};  ///< The size of one copy, as a share of the shape's.
  Vec2 offset;       ///< In copies.
  double rotation = 0;
};

/// White, with the relief of a normal map under one far-away light. Slopes are lighter or darker;
/// where it is flat, the shape has its own colour times `ambient`.
struct NormalMapFill {
  std::string normalFile;
  std::string file;  ///< A picture to light instead of plain white.
  std::array<double, 3> lightDirection{-1, 0, 0.5};
  Color lightColor = Color::white(0.75);
  double ambient = 1;
};

/// What covers a shape, before its colour tints it. With none it is plain, or shows its picture.
using Fill = std::variant<std::monostate, Gradient, ImageFill, NormalMapFill>;

struct HueFilter {
  double angle = 0;
};

struct PixelateFilter {
  double numPixels = 4;  ///< The side of a block, in pixels of the picture.
};

/// A Gaussian blur. It is for a Snapshot or an Image, which keep the result; what it
/// would spread beyond their edges is cut off.
struct BlurFilter {
  double blurSize = 8;  ///< How far it spreads, in content units.
  double sigma = 128;
};

/// A fragment shader that was registered with Stage::defineEffect.
struct CustomFilter {
  std::string name;
  double parameter = 1;
};

using Filter = std::variant<std::monostate, HueFilter, PixelateFilter, BlurFilter, CustomFilter>;

/// `exclusiveOr` keeps what only one of the two covers, and so cuts holes in a Snapshot.
enum class BlendMode { normal, add, multiply, screen, exclusiveOr };

}  // namespace vantoro
