#pragma once

#include <cmath>

namespace vantoro {

/// Rounds up to a multiple of 4, as the sides of a text box must be.
inline double roundMultiple4(double number) {
  return std::ceil(number / 4) * 4;
}

}  // namespace vantoro
