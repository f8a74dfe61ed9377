#pragma once

#include <string>

#include "pictures/bitmap.hpp"

namespace vantoro::content {

/// The bytes of a PNG file, with straight alpha.
std::string encodePng(const Bitmap& picture);

/// The bytes of a JPEG file; what was transparent is black.
std::string encodeJpeg(const Bitmap& picture);

}  // namespace vantoro::content
