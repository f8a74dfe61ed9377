#pragma once

#include "platform/core/color.hpp"

namespace vantoro {

struct Hsl {
  double h = 0;  ///< 0 to 360.
  double s = 0;  ///< 0 to 1.
  double l = 0;  ///< 0 to 1.
};

/// Black when a value is out of its range.
// NOLINTBEGIN(readability-identifier-naming): the names that the theme's callers know them by.
Color HSLtoRGB(const Hsl& hsl, double alpha = 1);
Hsl RGBtoHSL(const Color& color);
// NOLINTEND(readability-identifier-naming)

}  // namespace vantoro
