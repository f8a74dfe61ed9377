#pragma once

#include "platform/display/shape.hpp"
#include "platform/render/pass.hpp"

namespace vantoro {

inline constexpr Bounds wholePicture{0, 0, 1, 1};

/// Where an object lands in a pass, with all the groups above it taken into account.
struct Placement {
  Affine view;  ///< From the object's own frame to pixels.
  double alpha = 1;
  int clip = 0;
};

/// The colour of a drawable at each point of its own frame.
class Tint {
public:
  Tint(const Color& color, double alpha);
  /// A gradient among the drawable's fills runs across `box`.
  Tint(const Drawable& drawable, const Bounds& box, double alpha);

  std::uint32_t at(Vec2 point) const { return gradient_ ? blended(point) : plain_; }
  bool isClear() const { return color_.a <= 0; }
  bool isOpaque() const;

private:
  std::uint32_t blended(Vec2 point) const;

  Color color_;
  std::uint32_t plain_;
  const Gradient* gradient_ = nullptr;
  Bounds box_;
};

/// What a shape is painted with.
struct Brush {
  Material material;
  Tint tint;
  Affine toTexture;  ///< From the shape's own frame.
  float hue = 0;

  static Brush solid(const Color& color, BlendMode blendMode, const Placement& placement);
  /// For a shape's colour, fill and filter over `box`. `source` of `picture`, if there is one, is
  /// what the shape shows while it has no picture for a fill.
  static Brush of(const Shape& shape, const Bounds& box, Texture* picture, const Bounds& source,
                  const Placement& placement, Pass& pass);

  Vertex vertex(Vec2 point, Vec2 pixel) const {
    return {pixel, toTexture(point), tint.at(point), hue};
  }
  /// Whether it hides what is behind `box`.
  bool isOpaqueOver(const Bounds& box) const;
  /// Shows `source` of a picture, given as shares of it, over `box`.
  void stretch(Texture& picture, const Bounds& source, const Bounds& box, const Affine& view);
};

}  // namespace vantoro
