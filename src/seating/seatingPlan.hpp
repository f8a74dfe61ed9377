#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "seating/blockLayout.hpp"

namespace vantoro {

/// Where one seat is and what it is called.
struct SeatRecord {
  /// Counted through the blocks, row by row. Also the number of the seat's question, and the index
  /// of every per-seat table.
  int number = 0;
  int sectionNumber = 0;  ///< The label on the seat.
  std::string name;
  int blockNumber = 0;
  int row = 0;
  int col = 0;
  int overallRowNumber = 0;  ///< Among all rows of the venue.
  Vec2 point;                ///< In level coordinates.
};

/// Every seat of a layout, found by number, name or place. It holds nothing that changes in play:
/// the state of a seat is derived from the player's progress.
class SeatingPlan {
public:
  SeatingPlan() = default;
  explicit SeatingPlan(Layout layout);

  /// The blocks.
  const Layout& editPolyTable() const { return layout_; }
  const BlockLayout& block(int blockNumber) const { return layout_[blockNumber]; }
  int numBlocks() const { return layout_.size(); }
  /// Gives the blocks the edition's names, as far as the list goes.
  void nameBlocks(const std::vector<std::string>& names);

  const Numbered<SeatRecord>& seatsTable() const { return seats_; }
  const SeatRecord& seat(int number) const { return seats_[number]; }
  int venueSeatTotal() const { return seats_.size(); }
  const std::string& category(const SeatRecord& seat) const;

  /// Null when there is no such seat.
  const SeatRecord* find(std::string_view name) const;
  const SeatRecord* find(int blockNumber, int row, int col) const;

  /// In the order of their numbers; empty when there is no such block or row.
  std::span<const SeatRecord> seatsOfBlock(int blockNumber) const;
  std::span<const SeatRecord> seatsOfRow(int blockNumber, int row) const;

  /// The first block that holds the point when grown by `margin`.
  std::optional<int> blockAt(Vec2 point, double margin) const;
  /// Of the block's seats whose box of `seatSize` holds the point, the nearest; or null.
  const SeatRecord* seatAt(int blockNumber, Vec2 point, Vec2 seatSize) const;

private:
  Layout layout_;
  Numbered<SeatRecord> seats_;
  std::map<std::string, int, std::less<>> numbersByName_;
};

}  // namespace vantoro
