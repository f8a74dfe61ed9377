/*
 * Flattens a layout into one table of seats and answers lookups by name, place or point. The
 * constructor walks blocks, then rows, then seats, so the table is ordered by block, row and
 * column. The lookups of a block, a row or a position rely on that order, since they use binary
 * search and then index by column. Later changes touch only the category names of the blocks,
 * never the seats.
 */
#include "seating/seatingPlan.hpp"

#include <algorithm>

namespace vantoro {

SeatingPlan::SeatingPlan(Layout layout) : layout_(std::move(layout)) {
  int overallRow = 0;
  for (const int blockNumber : layout_.numbers()) {
    const BlockLayout& block = layout_[blockNumber];
    for (const int row : block.rowSeats.numbers()) {
      ++overallRow;
      for (int col = 1; col <= block.rowSeats[row]; ++col) {
        // The size is read before the record is added, so `number` equals the index under which
        // the table holds it. The map of names stores that number and `find` uses it as an index.
        const SeatRecord& seat = seats_.append({.number = seats_.size() + 1,
                                                .sectionNumber = block.seatLabel(row, col),
                                                .name = block.seatName(row, col),
                                                .blockNumber = blockNumber,
                                                .row = row,
                                                .col = col,
                                                .overallRowNumber = overallRow,
                                                .point = block.seatPoint(row, col)});
        numbersByName_[seat.name] = seat.number;
      }
    }
  }
}

void SeatingPlan::nameBlocks(const std::vector<std::string>& names) {
  int blockNumber = 0;
  for (const std::string& name : names) {
    // Names go to blocks by position, the first to block 1. The counter advances for every name,
    // and one whose number has no block is passed over.
    if (BlockLayout* block = layout_.find(++blockNumber)) block->category = name;
  }
}

const std::string& SeatingPlan::category(const SeatRecord& seat) const {
  return layout_[seat.blockNumber].category;
}

const SeatRecord* SeatingPlan::find(std::string_view name) const {
  // The map's transparent comparator allows a search by `string_view` without building a string.
  const auto found = numbersByName_.find(name);
  return found == numbersByName_.end() ? nullptr : &seats_[found->second];
}

const SeatRecord* SeatingPlan::find(int blockNumber, int row, int col) const {
  const auto seats = seatsOfRow(blockNumber, row);
  // Column 1 is at index 0 of the span. A missing block or row gives an empty span, so every
  // column then yields null.
  return col >= 1 && col <= std::ssize(seats) ? &seats[col - 1] : nullptr;
}

std::span<const SeatRecord> SeatingPlan::seatsOfBlock(int blockNumber) const {
  const auto found = std::ranges::equal_range(seats_, blockNumber, {}, &SeatRecord::blockNumber);
  return {found.begin(), found.end()};
}

std::span<const SeatRecord> SeatingPlan::seatsOfRow(int blockNumber, int row) const {
  // Row numbers start again in each block, so the rows are in order only within one block's span.
  // The search must therefore start from `seatsOfBlock`, not from the whole table.
  const auto found = std::ranges::equal_range(seatsOfBlock(blockNumber), row, {}, &SeatRecord::row);
  return {found.begin(), found.end()};
}

std::optional<int> SeatingPlan::blockAt(Vec2 point, double margin) const {
  for (const int blockNumber : layout_.numbers()) {
    if (layout_[blockNumber].contains(point, margin)) return blockNumber;
  }
  return std::nullopt;
}

const SeatRecord* SeatingPlan::seatAt(int blockNumber, Vec2 point, Vec2 seatSize) const {
  const auto distance = [point](const SeatRecord& seat) { return (seat.point - point).length(); };
  const SeatRecord* nearest = nullptr;
  for (const SeatRecord& seat : seatsOfBlock(blockNumber)) {
    if (!Bounds::around(seat.point, seatSize).contains(point)) continue;
    // The boxes of neighbouring seats can overlap when `seatSize` is large, hence the comparison.
    // At equal distance the seat with the lower number stays.
    if (!nearest || distance(seat) < distance(*nearest)) nearest = &seat;
  }
  return nearest;
}

}  // namespace vantoro
