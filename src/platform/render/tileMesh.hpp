#pragma once

#include "platform/render/brush.hpp"

namespace vantoro {

class TileMap;

/// A quad for each tile that shows. Opaque tiles make one batch, without blending, and the others a
/// second.
void drawTileMap(Pass& pass, const TileMap& tiles, const Placement& placement);

}  // namespace vantoro
