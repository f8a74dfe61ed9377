/*
 * Holds the blocks being edited and looks after their numbers, names and sections as blocks come,
 * go and are sorted. New, copied and mirrored blocks pass through addBlock, which gives them a
 * section and the next number and returns that number. Deleting and sorting shift numbers, so both
 * end in renumber, and a number kept from before may then mean another block.
 */
#include "venue/editor/editedLayout.hpp"

#include <algorithm>
#include <map>

namespace vantoro {
namespace {

constexpr double newBlockHalfSide = 50;
constexpr int newBlockRows = 5;
constexpr int newBlockSeatsPerRow = 5;
constexpr const char* newBlockSection = "A";
constexpr const char* copiedBlockSection = "Z";

}  // namespace

EditedLayout::EditedLayout(Layout blocks, std::vector<std::string> blockNames)
    : blocks_(std::move(blocks)), blockNames_(std::move(blockNames)), builtWith_(blocks_.size()) {
  for (const int number : blocks_.numbers()) {
    // Names go by position; a block past the end of the list gets an empty one.
    const bool isNamed = number <= static_cast<int>(blockNames_.size());
    blocks_[number].category = isNamed ? blockNames_[number - 1] : std::string();
  }
  renumber();
}

std::optional<int> EditedLayout::newBlock(Vec2 center) {
  if (isFull()) return std::nullopt;
  const double side = newBlockHalfSide;
  // The order matters to the dot drags: corners 1 and 4 share a y, as do 2 and 3, while 1 and 2
  // share an x, as do 3 and 4.
  BlockLayout block{.corners = {center + Vec2(side, -side), center + Vec2(side, side),
                                center + Vec2(-side, side), center + Vec2(-side, -side)},
                    .rowSeats = Numbered<int>(newBlockRows, newBlockSeatsPerRow)};
  // made_ does not fall when a block is deleted. Built with 10 blocks, the first new one takes
  // name 11 and the second name 12, even if the first is gone by then.
  const int nameNumber = builtWith_ + ++made_;
  if (nameNumber <= static_cast<int>(blockNames_.size())) {
    block.category = blockNames_[nameNumber - 1];
  }
  return addBlock(std::move(block), newBlockSection);
}

std::optional<int> EditedLayout::copyBlock(int number) {
  if (isFull() || !blocks_.has(number)) return std::nullopt;
  BlockLayout copy = blocks_[number];
  copy.category = blockNames_[blocks_.size()];
  return addBlock(std::move(copy), copiedBlockSection);
}

std::optional<int> EditedLayout::flipBlock(int number, double mirrorX) {
  if (isFull() || !blocks_.has(number)) return std::nullopt;
  BlockLayout mirrored = blocks_[number];
  // With mirrorX at 500, an x of 420 becomes 580. The rotation changes sign to match.
  for (Vec2& corner : mirrored.corners) corner.x = 2 * mirrorX - corner.x;
  mirrored.rot = -mirrored.rot;
  mirrored.category = blockNames_[blocks_.size()];
  return addBlock(std::move(mirrored), copiedBlockSection);
}

void EditedLayout::deleteBlock(int number) {
  if (!blocks_.has(number)) return;
  blocks_.erase(number);
  renumber();
}

void EditedLayout::apply(int number, const BlockEdit& edit) {
  // Corners and category stay as they are. The number must exist, as it is not tested here.
  BlockLayout& block = blocks_[number];
  block.rowSeats = edit.rowSeats;
  block.difficulty = edit.difficulty;
  block.rot = edit.rot;
  block.section = edit.section;
}

std::vector<std::string> EditedLayout::repeatedSections() const {
  std::map<std::string, int> counts;
  for (const BlockLayout& block : blocks_) ++counts[block.section];
  std::vector<std::string> repeated;
  for (const auto& [section, count] : counts) {
    // A section used three times is listed once, and the map puts the list in order.
    if (count > 1) repeated.push_back(section);
  }
  return repeated;
}

std::vector<int> EditedLayout::sortBySection() {
  // Stable, so blocks that share a section keep their order.
  std::ranges::stable_sort(blocks_, {}, &BlockLayout::section);
  std::vector<int> previous;
  // index still holds the old numbers here, so this must come before renumber. Sections C, A, B
  // give {2, 3, 1}.
  for (const BlockLayout& block : blocks_) previous.push_back(block.index);
  renumber();
  return previous;
}

std::optional<int> EditedLayout::addBlock(BlockLayout block, std::string_view preferredSection) {
  // Chosen before the block is appended, so that the block does not count as a user of its own
  // section.
  block.section = freeSection(preferredSection);
  block.index = blocks_.size() + 1;
  blocks_.append(std::move(block));
  return blocks_.size();
}

std::string EditedLayout::freeSection(std::string_view preferred) const {
  const auto isFree = [this](std::string_view section) {
    return std::ranges::none_of(blocks_,
                                [&](const BlockLayout& block) { return block.section == section; });
  };
  if (isFree(preferred)) return std::string(preferred);
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (const std::string section(1, letter); isFree(section)) return section;
  }
  // With all 26 letters taken the preferred one is used twice, and repeatedSections will list it.
  return std::string(preferred);
}

void EditedLayout::renumber() {
  for (const int number : blocks_.numbers()) blocks_[number].index = number;
}

}  // namespace vantoro
