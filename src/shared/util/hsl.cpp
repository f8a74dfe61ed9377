/*
 * Converts colours between HSL and RGB by way of the chroma, which is the distance between the
 * strongest and the weakest channel, and the sixth of the colour circle that the hue lies in.
 */
#include "shared/util/hsl.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/geometry.hpp"

namespace vantoro {
namespace {

constexpr double fullTurn = 360;
constexpr double sectorAngle = 60;

}  // namespace

Color HSLtoRGB(const Hsl& hsl, double alpha) {
  const auto [h, s, l] = hsl;
  if (h < 0 || h > fullTurn || s < 0 || s > 1 || l < 0 || l > 1) return Color::black(alpha);

  const double chroma = (1 - std::abs(2 * l - 1)) * s;
  const double sector = h / sectorAngle;
  const double low = l - chroma / 2;
  const double high = low + chroma;
  // Hue 30 at full saturation and lightness 0.5 has sector 0.5, low 0 and high 1, so the middle is
  // 0.5: the orange (1, 0.5, 0).
  const double middle = low + chroma * (1 - std::abs(std::fmod(sector, 2) - 1));
  switch (static_cast<int>(sector)) {
    case 0: return {high, middle, low, alpha};
    case 1: return {middle, high, low, alpha};
    case 2: return {low, high, middle, alpha};
    case 3: return {low, middle, high, alpha};
    case 4: return {middle, low, high, alpha};
    // Sector 5, and also a hue of exactly 360, where the middle equals the low and the result is
    // the same as for hue 0.
    default: return {high, low, middle, alpha};
  }
}

Hsl RGBtoHSL(const Color& color) {
  const auto [low, high] = std::minmax({color.r, color.g, color.b});
  const double chroma = high - low;
  const double lightness = (high + low) / 2;
  // A grey has no hue, and the divisions below need a chroma other than 0.
  if (chroma == 0) return {0, 0, lightness};

  double sector = 4 + (color.r - color.g) / chroma;
  if (high == color.r) {
    sector = (color.g - color.b) / chroma;
  } else if (high == color.g) {
    sector = 2 + (color.b - color.r) / chroma;
  }
  const bool isInRange = lightness > 0 && lightness < 1;
  const double saturation = isInRange ? chroma / (1 - std::abs(2 * lightness - 1)) : 0;
  // The sector is negative for a red that leans to blue: (1, 0, 0.5) gives -0.5, so -30 degrees,
  // which wraps to 330.
  return {flooredMod(sector * sectorAngle, fullTurn), std::min(saturation, 1.0), lightness};
}

}  // namespace vantoro
