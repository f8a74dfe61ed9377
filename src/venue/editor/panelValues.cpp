/*
 * Holds a block's values while the panel edits them, and turns typed text into values that keep to
 * the fields' limits. `of` copies the block in, `accept` changes one field at a time, and `edit`
 * hands the result out once `canSave` allows it.
 */
#include "venue/editor/panelValues.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/ascii.hpp"

namespace vantoro {
namespace {

constexpr int maxCount = 45;
/// What a count typed below 1 becomes.
constexpr int countBelowOne = 2;
constexpr int seatsOfNewRow = 2;
constexpr int maxDifficulty = 5;
constexpr double maxRotation = 360;

// The whole text must be a number: "12a", " 12" and "+5" are refused because from_chars stops
// early or fails. It does read "inf" and "nan", which the isfinite test turns away.
std::optional<double> readNumber(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Reads a decimal first, so "3.0" and "1e1" pass as 3 and 10 while "3.5" does not. The limit of
// 1e9 keeps the cast within the range of int.
std::optional<int> readWholeNumber(const std::string& text) {
  const auto value = readNumber(text);
  if (!value || *value != std::floor(*value) || std::abs(*value) > 1e9) return std::nullopt;
  return static_cast<int>(*value);
}

// 0 and -5 become 2, 1 stays 1 and 60 becomes 45.
int clampCount(int count) {
  return count < 1 ? countBelowOne : std::min(count, maxCount);
}

}  // namespace

PanelValues PanelValues::of(const BlockLayout& block) {
  PanelValues values{.polynum = block.index,
                     .rowSeats = block.rowSeats,
                     .difficulty = block.difficulty,
                     .rot = block.rot};
  // A block without a section shows "A", and OK gives it the letter that it shows.
  if (!block.section.empty()) values.section = block.section;
  return values;
}

std::string PanelValues::accept(PanelField field, int row, const std::string& typed,
                                const std::string& before) {
  if (typed.empty()) return before;
  switch (field) {
    case PanelField::rows: {
      const auto rows = readWholeNumber(typed);
      if (!rows) return before;
      // Typing 50 over 10 rows gives 45 rows: the first 10 keep their seats and the other 35 get 2
      // each.
      rowSeats.resize(clampCount(*rows), seatsOfNewRow);
      return std::to_string(numRows());
    }
    case PanelField::seats: {
      const auto seats = readWholeNumber(typed);
      // The row is checked before it is indexed, so a number that names no present row changes
      // nothing.
      if (!seats || !rowSeats.has(row)) return before;
      rowSeats[row] = clampCount(*seats);
      return std::to_string(rowSeats[row]);
    }
    case PanelField::difficulty: {
      const auto level = readWholeNumber(typed);
      if (!level) return before;
      difficulty = std::clamp(*level, 1, maxDifficulty);
      return std::to_string(difficulty);
    }
    case PanelField::rotation: {
      const auto degrees = readNumber(typed);
      if (!degrees) return before;
      rot = std::clamp(*degrees, -maxRotation, maxRotation);
      return fmt::format("{}", rot);
    }
    case PanelField::section: section = asciiUpper(typed); return typed;
  }
  // Every named field returns inside the switch, so only a value outside the enum gets here.
  return before;
}

// Still needed although `accept` limits the counts, because `of` copies a block's rows without
// checking them.
bool PanelValues::canSave() const {
  return numRows() > 0 &&
         std::ranges::all_of(rowSeats, [](int seats) { return seats >= 1 && seats <= maxCount; });
}

BlockEdit PanelValues::edit() const {
  return {.rowSeats = rowSeats, .difficulty = difficulty, .rot = rot, .section = section};
}

}  // namespace vantoro
