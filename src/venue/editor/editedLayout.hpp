#pragma once

#include <optional>
#include <string>
#include <vector>

#include "seating/blockLayout.hpp"

namespace vantoro {

/// What the block panel writes into a block when its OK is pressed.
struct BlockEdit {
  Numbered<int> rowSeats;
  int difficulty = 1;
  double rot = 0;
  std::string section;
};

/// The blocks that the venue editor works on, and the rules for making, copying, mirroring and
/// deleting them. It draws nothing. A block's `index` is always its number, and its category the
/// block name of the edition at the number that it was given.
///
/// The layout holds at most as many blocks as the edition has block names; past that, making a
/// block gives nothing.
class EditedLayout {
public:
  /// `blockNames` in the language in use.
  EditedLayout(Layout blocks, std::vector<std::string> blockNames);

  const Layout& blocks() const { return blocks_; }
  const BlockLayout& block(int number) const { return blocks_[number]; }
  int numBlocks() const { return blocks_.size(); }
  bool isFull() const { return numBlocks() >= static_cast<int>(blockNames_.size()); }

  /// A block of 5 rows of 5 seats, 100 units square, centred on `center`. Gives its number.
  std::optional<int> newBlock(Vec2 center);
  /// A new block on top of the given one, with its rows, seats, difficulty and rotation.
  std::optional<int> copyBlock(int number);
  /// The same, mirrored about the vertical line at `mirrorX`, with the rotation negated. The
  /// corners keep their numbers, so the rows and seats run mirrored too.
  std::optional<int> flipBlock(int number, double mirrorX);
  void deleteBlock(int number);

  void setCorners(int number, const Corners& corners) { blocks_[number].corners = corners; }
  void apply(int number, const BlockEdit& edit);

  /// Every section that more than one block has, in text order. Seat names would repeat, so a
  /// layout with any cannot be saved.
  std::vector<std::string> repeatedSections() const;

  /// Puts the blocks in section order and numbers them by their new places, as they are saved.
  /// Blocks with the same section keep their order. Gives, for each new number, the old one.
  std::vector<int> sortBySection();

  /// The middle of the level across, which a flip mirrors about.
  static double middleOf(double levelWidth) { return levelWidth / 2; }

private:
  std::optional<int> addBlock(BlockLayout block, std::string_view preferredSection);
  /// The preferred letter while no block has it, else the first free capital, else the preferred.
  std::string freeSection(std::string_view preferred) const;
  void renumber();

  Layout blocks_;
  std::vector<std::string> blockNames_;
  int made_ = 0;  ///< Blocks made with New Block.
  int builtWith_ = 0;
};

}  // namespace vantoro
