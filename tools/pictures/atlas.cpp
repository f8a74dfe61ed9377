/*
 * Packs many pictures into one sheet and records where each went. Every picture is first trimmed
 * to what is visible, then given a cell with room for its gutter. The packer is tried at each
 * sheet width and the cheapest result wins. The pixels are copied last, cell by cell, and the
 * frames keep the order of the pictures because areas, cells and pictures share one index.
 */
#include "pictures/atlas.hpp"

#include <fmt/format.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <optional>

#include "pictures/svgRenderer.hpp"
#include "support/contentError.hpp"

namespace vantoro::content {
namespace {

constexpr int gutter = 4;
/// Cells lie on a grid of this many pixels, so no texel of the first three mipmaps spans two.
constexpr int grid = 8;
constexpr int maxGridSide = maxTextureSide / grid;

/// Cells and sizes in grid steps.
struct Layout {
  std::vector<stbrp_rect> cells;
  int width = 0;
  int height = 0;

  /// The area, with a nudge towards square sheets.
  int cost() const { return width * height + (width - height) * (width - height) / 16; }
};

/// What is visible and one clear pixel round it, which keeps the outline smooth when it is scaled.
Area trimmedArea(const Bitmap& picture) {
  // A wholly clear picture has an empty visible area, which becomes one pixel by one here, so it
  // still gets a frame.
  const Area visible = visibleArea(picture);
  const int x = std::max(visible.x - 1, 0);
  const int y = std::max(visible.y - 1, 0);
  return {x, y, std::min(visible.x + visible.width + 1, picture.width) - x,
          std::min(visible.y + visible.height + 1, picture.height) - y};
}

// Adds a gutter on both sides and rounds up to whole grid steps: 20 pixels need 28, which takes 4
// steps or 32 pixels.
int cellSide(int pixels) {
  return (pixels + 2 * gutter + grid - 1) / grid;
}

// Takes the cells by value because the packer writes a position into each, and every width has to
// start from fresh ones.
std::optional<Layout> layOutWithin(int width, std::vector<stbrp_rect> cells) {
  // One node for each step of width, which the packer needs to place cells at the full precision
  // of the grid.
  std::vector<stbrp_node> nodes(width);
  stbrp_context packer;
  stbrp_init_target(&packer, width, maxGridSide, nodes.data(), width);
  if (!stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()))) return std::nullopt;
  Layout layout{std::move(cells)};
  for (const stbrp_rect& cell : layout.cells) {
    layout.width = std::max(layout.width, cell.x + cell.w);
    layout.height = std::max(layout.height, cell.y + cell.h);
  }
  return layout;
}

Layout smallestLayout(const std::vector<Area>& areas) {
  std::vector<stbrp_rect> cells;
  cells.reserve(areas.size());
  for (const Area& area : areas)
    cells.push_back({.w = cellSide(area.width), .h = cellSide(area.height)});
  std::optional<Layout> best;
  for (int width = 1; width <= maxGridSide; ++width) {
    auto layout = layOutWithin(width, cells);
    // A tie keeps the earlier, narrower layout.
    if (layout && (!best || layout->cost() < best->cost())) best = std::move(layout);
  }
  if (!best)
    throw ContentError(fmt::format("the frames do not fit {0} x {0} pixels", maxTextureSide));
  return *best;
}

}  // namespace

Atlas packAtlas(const std::vector<NamedBitmap>& pictures) {
  if (pictures.empty()) throw ContentError("an atlas needs at least one frame");
  std::vector<Area> areas;
  areas.reserve(pictures.size());
  for (const NamedBitmap& each : pictures) areas.push_back(trimmedArea(each.picture));
  const Layout layout = smallestLayout(areas);

  Atlas atlas{Bitmap(layout.width * grid, layout.height * grid)};
  for (size_t index = 0; index < pictures.size(); ++index) {
    const auto& [name, picture] = pictures[index];
    const Area& area = areas[index];
    const stbrp_rect& cell = layout.cells[index];
    const Area packed{cell.x * grid + gutter, cell.y * grid + gutter, area.width, area.height};
    for (int y = cell.y * grid; y < (cell.y + cell.h) * grid; ++y) {
      for (int x = cell.x * grid; x < (cell.x + cell.w) * grid; ++x) {
        // The loop covers the gutter too, so the coordinates can run past the picture. There
        // nearest repeats the edge pixel, which is what continues the edges.
        atlas.sheet.at(x, y) = picture.nearest(area.x + x - packed.x, area.y + y - packed.y);
      }
    }
    atlas.frames.push_back({name, packed, {area.x, area.y, picture.width, picture.height}});
  }
  return atlas;
}

}  // namespace vantoro::content
