#pragma once

#include <string>
#include <vector>

#include "pictures/bitmap.hpp"

namespace vantoro::content {

struct NamedBitmap {
  std::string name;
  Bitmap picture;
};

struct AtlasFrame {
  std::string name;
  Area packed;  ///< Where the trimmed picture lies in the sheet.
  Area source;  ///< Its offset in the untrimmed picture, and the size of that.
};

struct Atlas {
  Bitmap sheet;
  std::vector<AtlasFrame> frames;  ///< In the order given.
};

/// Trims the pictures and packs them into a small sheet. Each gets a gutter that continues its
/// edges, so that filtering and the first mipmaps take nothing from a neighbour. Throws
/// ContentError when they do not fit the largest texture.
Atlas packAtlas(const std::vector<NamedBitmap>& pictures);

}  // namespace vantoro::content
