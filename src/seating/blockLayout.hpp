#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/core/geometry.hpp"
#include "platform/core/numbered.hpp"

namespace vantoro {

class Json;

/// Top left, bottom left, bottom right, top right, in level coordinates.
using Corners = std::array<Vec2, 4>;

/// One block of seats as the layout file holds it. Row 1 runs from the first corner to the fourth,
/// and the last row from the second to the third.
struct BlockLayout {
  int index = 0;  ///< The number that the editor knows the block by.
  Corners corners;
  Numbered<int> rowSeats;
  int difficulty = 1;
  double rot = 0;
  std::string section;  ///< Starts the name of each of its seats.
  std::string category;

  int numRows() const { return rowSeats.size(); }
  int numSeats() const;
  Vec2 center() const;
  /// From the middle of one side to the middle of the other.
  Vec2 span() const;

  /// Rows and seats are spread evenly between the corners.
  Vec2 seatPoint(int row, int col) const;
  /// Labels count down, from the block's seat count on its first seat to 1 on its last.
  int seatLabel(int row, int col) const;
  /// The section and the label, as in "C-12".
  std::string seatName(int row, int col) const;

  /// Whether the point lies in the block once each corner is moved outwards by `margin` each way.
  bool contains(Vec2 point, double margin) const;

  friend bool operator==(const BlockLayout&, const BlockLayout&) = default;
};

/// The venue's blocks, in the order in which they unlock.
using Layout = Numbered<BlockLayout>;

inline constexpr const char* layoutFile = "editData.json";

/// Reads a layout, bringing blocks of the old, smaller scale up to today's. Gives nothing when it
/// has no blocks or one of them is unusable, as skipping a block would renumber the later seats.
std::optional<Layout> readLayout(const Json& document);
Json writeLayout(const Layout& layout);
/// Whether a block of the file is in the old scale.
bool isOldBlock(const Json& block);

int countSeats(const Layout& layout);

}  // namespace vantoro
