#pragma once

#include <string>

#include "venue/editor/editedLayout.hpp"

namespace vantoro {

/// The fields of the block panel.
enum class PanelField { rows, seats, difficulty, rotation, section };

/// The block panel's own copy of one block's values, and the rules of its fields. Nothing reaches
/// the block before OK. It draws nothing.
///
/// Counts and the difficulty take whole numbers only; rows and seats from 1 to 45 (a count below
/// 1 becomes 2), the difficulty from 1 to 5 and the rotation from -360 to 360, beyond which a
/// value is brought to the nearest end. Any other text gives the field back what it showed when
/// its editing began.
struct PanelValues {
  int polynum = 0;  ///< The block's number.
  Numbered<int> rowSeats;
  int difficulty = 1;
  double rot = 0;
  std::string section = "A";

  static PanelValues of(const BlockLayout& block);

  int numRows() const { return rowSeats.size(); }

  /// Takes what a field ends with, and gives the text that the field shows from then on. `row` is
  /// the row of a seats field. A new row count keeps the seats of the rows that stay and gives 2
  /// seats to each new one.
  std::string accept(PanelField field, int row, const std::string& typed,
                     const std::string& before);

  /// Every row has seats. Always so for values that came through `accept`.
  bool canSave() const;
  BlockEdit edit() const;
};

}  // namespace vantoro
