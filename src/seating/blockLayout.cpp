/*
 * Reads and writes the venue's seating blocks and works out where each seat lies and what it is
 * called. Reading checks the counts and converts old coordinates once, so the geometry methods
 * work in today's scale alone. They take rows and seats numbered from 1 and rely on the order of
 * the four corners. One bad block rejects the whole layout.
 */
#include "seating/blockLayout.hpp"

#include <fmt/format.h>

#include <numeric>

#include "platform/json/json.hpp"

namespace vantoro {
namespace {

constexpr int maxRowsOrSeats = 45;
constexpr int maxDifficulty = 5;

/// Marks a block in today's coordinates. One without it was laid out on a smaller canvas.
constexpr std::string_view configWidth = "1600";
constexpr double oldLayoutScale = 4;
constexpr Vec2 oldLayoutShift{0, 384};

/// The place of item `number` of `count` on the way between two points. A lone item is at the
/// start.
Vec2 spread(Vec2 from, Vec2 to, int number, int count) {
  // Item 1 lands on `from` and item `count` on `to`: the third of five is 2/4 of the way. A count
  // of 1 would divide by zero.
  return count > 1 ? from + (to - from) * (number - 1) / (count - 1) : from;
}

/// By the even-odd rule.
bool pointInPolygon(const Corners& corners, Vec2 point) {
  bool isInside = false;
  Vec2 previous = corners.back();
  for (const Vec2 corner : corners) {
    // Only an edge with one end above the point's height and one not above it counts. That skips
    // level edges, which would divide by zero below, and counts a shared corner once.
    if ((corner.y < point.y) != (previous.y < point.y)) {
      const double share = (point.y - corner.y) / (previous.y - corner.y);
      if (std::lerp(corner.x, previous.x, share) < point.x) isInside = !isInside;
    }
    previous = corner;
  }
  return isInside;
}

std::optional<Corners> readCorners(const Json& block) {
  const bool isOld = isOldBlock(block);
  Corners corners;
  int number = 0;
  for (Vec2& corner : corners) {
    const Json& point = block["corners"].item(++number);
    const auto x = point["x"].toNumber();
    const auto y = point["y"].toNumber();
    if (!x || !y) return std::nullopt;
    // Scaled first, then shifted: an old point (100, 50) becomes (400, 584).
    corner = isOld ? Vec2(*x, *y) * oldLayoutScale + oldLayoutShift : Vec2(*x, *y);
  }
  return corners;
}

std::optional<BlockLayout> readBlock(const Json& block, int blockNumber) {
  const auto isCount = [](int count) { return count >= 1 && count <= maxRowsOrSeats; };
  const auto corners = readCorners(block);
  Numbered<int> rowSeats(block["rowSeats"].ints());
  // Both the number of rows and the seats in each row must be 1 to 45, so later code never meets
  // an empty row or block.
  if (!corners || !isCount(rowSeats.size()) || !std::ranges::all_of(rowSeats, isCount)) {
    return std::nullopt;
  }
  return BlockLayout{.index = block["index"].intOr(blockNumber),
                     .corners = *corners,
                     .rowSeats = std::move(rowSeats),
                     .difficulty = block["difficulty"].toInt(1, maxDifficulty).value_or(1),
                     .rot = block["rot"].numberOr(0),
                     .section = block["section"].stringOr(),
                     .category = block["category"].stringOr()};
}

Json writeBlock(const BlockLayout& block) {
  const auto writePoint = [](Vec2 point) { return Json::object({{"x", point.x}, {"y", point.y}}); };
  // Corners are already in today's scale, so configWidth must go with them, or the next read would
  // scale them again. Reading takes the row count from rowSeats, not from numRows.
  return Json::object({{"index", block.index},
                       {"corners", Json::arrayOf(block.corners, writePoint)},
                       {"numRows", block.numRows()},
                       {"rowSeats", Json::arrayOf(block.rowSeats)},
                       {"difficulty", block.difficulty},
                       {"rot", block.rot},
                       {"section", block.section},
                       {"category", block.category},
                       {"configWidth", configWidth}});
}

}  // namespace

int BlockLayout::numSeats() const {
  return std::reduce(rowSeats.begin(), rowSeats.end());
}

Vec2 BlockLayout::center() const {
  return (corners[0] + corners[1] + corners[2] + corners[3]) / 4;
}

Vec2 BlockLayout::span() const {
  const auto& [topLeft, bottomLeft, bottomRight, topRight] = corners;
  // Averages opposite sides: a top 100 wide and a bottom 140 wide give a width of 120.
  return Vec2((topRight + bottomRight - topLeft - bottomLeft).x,
              (bottomLeft + bottomRight - topLeft - topRight).y) /
         2;
}

Vec2 BlockLayout::seatPoint(int row, int col) const {
  const auto& [topLeft, bottomLeft, bottomRight, topRight] = corners;
  // Finds the two ends of the row on the block's sides, then the seat between them. A row with
  // fewer seats is spaced wider, and a lone seat sits at the left end.
  return spread(spread(topLeft, bottomLeft, row, numRows()),
                spread(topRight, bottomRight, row, numRows()), col, rowSeats[row]);
}

int BlockLayout::seatLabel(int row, int col) const {
  // Rows count from 1 but iterators from 0. With rows of 3 and 4 seats, row 1 runs from 7 to 5 and
  // row 2 from 4 to 1.
  const int seatsFromThisRowOn = std::reduce(rowSeats.begin() + (row - 1), rowSeats.end());
  return seatsFromThisRowOn - (col - 1);
}

std::string BlockLayout::seatName(int row, int col) const {
  return fmt::format("{}-{}", section, seatLabel(row, col));
}

bool BlockLayout::contains(Vec2 point, double margin) const {
  // The signs follow the corner order, with y growing downwards: an upright block of 100 by 50
  // with a margin of 10 is tested as 120 by 70.
  return pointInPolygon({corners[0] + Vec2(-margin, -margin), corners[1] + Vec2(-margin, margin),
                         corners[2] + Vec2(margin, margin), corners[3] + Vec2(margin, -margin)},
                        point);
}

std::optional<Layout> readLayout(const Json& document) {
  Layout layout;
  for (const Json& row : document.values()) {
    // The block's place in the file, from 1, stands in for a missing index.
    auto block = readBlock(row, layout.size() + 1);
    if (!block) return std::nullopt;
    layout.append(std::move(*block));
  }
  if (layout.empty()) return std::nullopt;
  return layout;
}

Json writeLayout(const Layout& layout) {
  return Json::arrayOf(layout, writeBlock);
}

bool isOldBlock(const Json& block) {
  return block["configWidth"].stringOr() != configWidth;
}

int countSeats(const Layout& layout) {
  int total = 0;
  for (const BlockLayout& block : layout) total += block.numSeats();
  return total;
}

}  // namespace vantoro
