#pragma once

#include "pictures/bitmap.hpp"

namespace vantoro::content {

/// The normals of a grey relief whose white stands `depth` pixels above its black. Red points
/// right, green up and blue at the viewer. Slopes wrap round the edges, so the result tiles.
Bitmap normalMap(const Bitmap& heights, float depth);

}  // namespace vantoro::content
