#pragma once

namespace vantoro {

/// A colour with channels from 0 to 1, not premultiplied.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;

  /// From channels of 0 to 255; the opacity stays 0 to 1.
  static constexpr Color bytes(double red, double green, double blue, double opacity = 1) {
    return {red / 255, green / 255, blue / 255, opacity};
  }
  static constexpr Color grey(double level, double opacity = 1) {
    return {level, level, level, opacity};
  }
  static constexpr Color white(double opacity = 1) { return grey(1, opacity); }
  static constexpr Color black(double opacity = 1) { return grey(0, opacity); }

  constexpr Color withAlpha(double opacity) const { return {r, g, b, opacity}; }
  /// Darker (below 1) or lighter, at the same opacity.
  constexpr Color shaded(double factor) const { return {r * factor, g * factor, b * factor, a}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Color mix(const Color& from, const Color& to, double share) {
  return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share,
          from.b + (to.b - from.b) * share, from.a + (to.a - from.a) * share};
}

}  // namespace vantoro
