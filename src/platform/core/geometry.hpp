/*
 * Supplies the plane geometry: angles, vectors and upright boxes, all in doubles and passed by
 * value. Bounds builds on Vec2 for its points and sizes.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <numbers>

namespace vantoro {

template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

constexpr double radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}
constexpr double degrees(double radians) {
  return radians * 180 / std::numbers::pi;
}

/// The remainder that has the sign of the divisor: flooredMod(-10, 360) is 350.
inline double flooredMod(double value, double divisor) {
  // Flooring rounds towards minus infinity, so flooredMod(10, -360) is -350. A divisor of 0 gives
  // NaN.
  return value - std::floor(value / divisor) * divisor;
}

/// A point, an offset or a size. x runs to the right and y down.
struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2() = default;
  // Each argument has its own type, so an int and a double can be mixed without a cast.
  constexpr Vec2(Number auto across, Number auto down)
      : x(static_cast<double>(across)), y(static_cast<double>(down)) {}

  double length() const { return std::hypot(x, y); }

  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

/// An upright box.
struct Bounds {
  // Nothing sorts the edges. With a minimum above its maximum, the size turns negative and
  // contains() finds no point.
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;

  // A center of (10, 10) and a size of (4, 2) give x from 8 to 12 and y from 9 to 11.
  static constexpr Bounds around(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, center.x + size.x / 2,
            center.y + size.y / 2};
  }

  constexpr double width() const { return xMax - xMin; }
  constexpr double height() const { return yMax - yMin; }
  constexpr Vec2 size() const { return {width(), height()}; }
  constexpr Vec2 center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }

  // Points on the edge count as inside.
  constexpr bool contains(Vec2 point) const {
    return point.x >= xMin && point.x <= xMax && point.y >= yMin && point.y <= yMax;
  }
  // Boxes that merely touch do not overlap: 0 to 1 and 1 to 2 share an edge but no area.
  constexpr bool overlaps(const Bounds& other) const {
    return xMin < other.xMax && other.xMin < xMax && yMin < other.yMax && other.yMin < yMax;
  }
  // A default box is the point (0, 0), not an empty box, so uniting with it stretches the result
  // to the origin.
  constexpr Bounds unitedWith(const Bounds& other) const {
    return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
            std::max(yMax, other.yMax)};
  }
  friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace vantoro
