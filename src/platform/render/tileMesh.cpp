/*
 * Draws the part of a tile map that lies within the clip, layer by layer. drawTileMap takes the
 * clip back into the map's own frame to find the range of cells, and turns each tile there into a
 * quad with lookOf and quadOf. Quads are gathered per layer into opaque and blended lists, which
 * addQuads sends before the next layer begins, so that layers stack in the map's order.
 */
#include "platform/render/tileMesh.hpp"

#include <map>

#include "platform/display/tileMap.hpp"

namespace vantoro {
namespace {

using Quad = std::array<Vertex, 4>;

struct TileLook {
  Bounds source;
  bool isOpaque;
};

TileLook lookOf(const TiledMap& map, int id, const Sampling& sampling) {
  const Bounds source = map.tileSource(id);
  // Stopping half a texel short keeps the filter from reaching the next tile, which would show as a
  // seam.
  const Vec2 pixels = sampling.texture->pixelSize() / (1 << sampling.level);
  // At level 1 a texture 256 pixels wide has 128 texels across, so the source loses 1/128 of the
  // texture's width, half of it on each side.
  const Bounds inner =
      Bounds::around(source.center(), source.size() - Vec2(1 / pixels.x, 1 / pixels.y));
  return {Affine::place({}, 0, sampling.stretch())(inner), sampling.texture->isOpaque(source)};
}

Quad quadOf(const TiledMap::Tile& tile, const Bounds& cell, const Bounds& source,
            const Affine& view, std::uint32_t color) {
  const auto corner = [&](bool isRight, bool isBottom) {
    // A flip exchanges the sides, and the diagonal flip then exchanges the axes. Flipped across
    // and diagonally, the cell's top right takes the source's top left, and its top left the
    // source's bottom left: a quarter turn clockwise.
    bool takesRight = isRight != tile.isFlippedAcross;
    bool takesBottom = isBottom != tile.isFlippedDown;
    if (tile.isFlippedDiagonally) std::swap(takesRight, takesBottom);
    return Vertex(view(Vec2(isRight ? cell.xMax : cell.xMin, isBottom ? cell.yMax : cell.yMin)),
                  {takesRight ? source.xMax : source.xMin, takesBottom ? source.yMax : source.yMin},
                  color);
  };
  return {corner(false, false), corner(true, false), corner(true, true), corner(false, true)};
}

void addQuads(Pass& pass, const Material& material, const Bounds& area,
              std::span<const Quad> quads) {
  if (quads.empty()) return;
  Batch& batch = pass.batchFor(material, area);
  for (const Quad& quad : quads) batch.addQuad(quad);
}

}  // namespace

void drawTileMap(Pass& pass, const TileMap& tiles, const Placement& placement) {
  const TiledMap& map = tiles.map();
  const Affine& view = placement.view;
  const auto toLevel = view.inverse();
  if (!tiles.texture() || !toLevel) return;
  const Bounds shown = intersection((*toLevel)(pass.clip(placement.clip).box), tiles.localBounds());
  if (!(shown.width() > 0 && shown.height() > 0)) return;
  // Cells count from 1. With 10 columns of 32, a position of 31 gives column 1 and 32 gives column
  // 2; the map's far edge, 320, would give 11 and is held to 10.
  const auto cellAt = [](double level, double side, int count) {
    return std::min(static_cast<int>(level / side) + 1, count);
  };
  const int firstColumn = cellAt(shown.xMin, map.tileSize.x, map.columns);
  const int lastColumn = cellAt(shown.xMax, map.tileSize.x, map.columns);
  const int firstRow = cellAt(shown.yMin, map.tileSize.y, map.rows);
  const int lastRow = cellAt(shown.yMax, map.tileSize.y, map.rows);
  const int cellCount = (lastColumn - firstColumn + 1) * (lastRow - firstRow + 1);

  // Tile 1 stands for all of them when the texture's level is chosen, so the whole map samples one
  // level.
  const Vec2 share = map.tileSource(1).size();
  Material material{.picture = Sampling::fit(*tiles.texture(), share.x * share.y,
                                             map.tileSize.x * map.tileSize.y * view.determinant()),
                    .shading = Shading::picture,
                    .clip = placement.clip};
  std::map<int, TileLook> looks;
  for (const TiledMap::TileLayer& layer : map.tileLayers) {
    const Tint tint(Color::white(layer.opacity), placement.alpha);
    if (tint.isClear()) continue;
    std::vector<Quad> opaque;
    std::vector<Quad> blended;
    opaque.reserve(cellCount);
    for (int row = firstRow; row <= lastRow; ++row) {
      for (int column = firstColumn; column <= lastColumn; ++column) {
        const TiledMap::Tile& tile = layer.tiles[(row - 1) * map.columns + column - 1];
        if (tile.id == 0) continue;
        // A look depends on the id and the sampling alone, so it is worked out once and serves
        // every layer.
        const auto [look, isNew] = looks.try_emplace(tile.id);
        if (isNew) look->second = lookOf(map, tile.id, material.picture);
        (look->second.isOpaque && tint.isOpaque() ? opaque : blended)
            .push_back(
                quadOf(tile, map.cellBounds(column, row), look->second.source, view, tint.at({})));
      }
    }
    const Bounds area = view(shown);
    // Claims the area when every cell in the range got an opaque quad: 12 columns by 8 rows need
    // 96, and a single empty or blended cell rules it out. In a turned view the bounds would reach
    // beyond the tiles.
    if (std::ssize(opaque) == cellCount && view.keepsUpright()) pass.cover(area, placement.clip);
    // Within a layer the two lists fill different cells, so sending the opaque ones first hides
    // nothing.
    material.isOpaque = true;
    addQuads(pass, material, area, opaque);
    material.isOpaque = false;
    addQuads(pass, material, area, blended);
  }
}

}  // namespace vantoro
