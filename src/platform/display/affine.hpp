#pragma once

#include <optional>
#include <span>

#include "platform/core/geometry.hpp"

namespace vantoro {

/// A map from one frame to another: any mix of moving, turning and scaling.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns clockwise by degrees, then moves.
  static Affine place(Vec2 position, double rotation = 0, Vec2 scale = {1, 1}) {
    if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const double cos = std::cos(radians(rotation));
    const double sin = std::sin(radians(rotation));
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
  }
  /// Lays the square from (0, 0) to (1, 1) over a box.
  static Affine onto(const Bounds& box) { return place({box.xMin, box.yMin}, 0, box.size()); }

  Vec2 direction(Vec2 offset) const {
    return {xAxis.x * offset.x + yAxis.x * offset.y, xAxis.y * offset.x + yAxis.y * offset.y};
  }
  Vec2 operator()(Vec2 point) const {
    return {xAxis.x * point.x + yAxis.x * point.y + origin.x,
            xAxis.y * point.x + yAxis.y * point.y + origin.y};
  }
  /// The upright box around a mapped one.
  Bounds operator()(const Bounds& box) const {
    const Vec2 size = box.size();
    return Bounds::around((*this)(box.center()),
                          {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                           std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
  }
  /// `inner` first, then this one.
  Affine operator*(const Affine& inner) const {
    return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
  }

  /// The factor on areas; negative for a mirror image.
  double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// The factor on lengths, along the axis that is stretched more.
  double scale() const {
    return std::sqrt(
        std::max(xAxis.x * xAxis.x + xAxis.y * xAxis.y, yAxis.x * yAxis.x + yAxis.y * yAxis.y));
  }
  /// Whether upright boxes stay upright, if perhaps on their side.
  bool keepsUpright() const {
    constexpr double tolerance = 1e-9;
    return std::abs(xAxis.x * xAxis.y) + std::abs(yAxis.x * yAxis.y) <=
           tolerance * std::abs(determinant());
  }

  /// None for a map that flattens everything.
  std::optional<Affine> inverse() const {
    const double area = determinant();
    if (!std::isnormal(area)) return std::nullopt;
    Affine result{Vec2(yAxis.y, -xAxis.y) / area, Vec2(-yAxis.x, xAxis.x) / area, {}};
    result.origin = -result.direction(origin);
    return result;
  }

  friend bool operator==(const Affine&, const Affine&) = default;
};

/// The point that an anchor names in a box around the origin.
inline Vec2 anchorPoint(Vec2 anchor, Vec2 size) {
  return {(anchor.x - 0.5) * size.x, (anchor.y - 0.5) * size.y};
}

/// What two boxes share; it has no area when they lie apart.
inline Bounds intersection(const Bounds& a, const Bounds& b) {
  const double left = std::max(a.xMin, b.xMin);
  const double top = std::max(a.yMin, b.yMin);
  return {left, top, std::max(left, std::min(a.xMax, b.xMax)),
          std::max(top, std::min(a.yMax, b.yMax))};
}

inline Bounds grown(const Bounds& box, double margin) {
  return {box.xMin - margin, box.yMin - margin, box.xMax + margin, box.yMax + margin};
}

inline Bounds boundsOf(std::span<const Vec2> points) {
  if (points.empty()) return {};
  Bounds box = Bounds::around(points.front(), {});
  for (const Vec2 point : points) box = box.unitedWith({point.x, point.y, point.x, point.y});
  return box;
}

}  // namespace vantoro
