#pragma once

#include <string_view>

#include "pictures/bitmap.hpp"

namespace vantoro::content {

/// The longest side of a texture that every device can load.
constexpr int maxTextureSide = 4096;

/// Draws a self-contained SVG (see loadSvg) at its own width and height. Throws ContentError.
Bitmap renderSvg(std::string_view svg);

}  // namespace vantoro::content
