#pragma once

#include <cstdint>
#include <string>

#include "platform/display/pixels.hpp"

namespace vantoro {

// For the stand-ins that draw their own pictures, pixel by pixel.

inline std::uint32_t rgba(int red, int green, int blue) {
  return static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
         static_cast<std::uint32_t>(blue) << 16 | 0xffu << 24;
}

inline std::string encodedPng(const Pixels& pixels) {
  return pixels.encode(Pixels::Format::png).value_or("");
}

}  // namespace vantoro
