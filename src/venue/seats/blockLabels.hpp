#pragma once

#include <optional>

#include "platform/core/numbered.hpp"
#include "platform/display/scope.hpp"
#include "seating/blockLayout.hpp"

namespace vantoro {

class BlockUnlocks;
class ShadowText;
struct Context;

/// What is written over the blocks: seat numbers from close by, the block's name from afar, and
/// under the name of a locked block what it takes to open it.
class BlockLabels {
public:
  BlockLabels(const Context& context, const BlockUnlocks& unlocks, Group& parent);

  /// Call it for each block in order.
  void addBlock(const BlockLayout& layout);

  /// The group for the block's seat numbers and wrong-answer badges.
  Group& seatText(int block) const { return *blocks_[block].seatText; }

  /// Fades to the seat numbers of the unlocked blocks, or to the names.
  void showSeatText(bool isZoomedIn);
  /// For the first sight of the venue.
  void hideAll();
  /// Takes "unlocks at" off each block whose limit is reached.
  void removeReachedUnlockLabels();
  /// Keeps each name whole on the screen while its block shows: slides it along its block, within
  /// the width that it wraps to, and where even that is cut off, shrinks it a little. Call it each
  /// frame: it costs nothing while the camera stays. A name that would lie under `keyHints` (on the
  /// screen) stands above them instead.
  void keepNamesInView(const std::optional<Bounds>& keyHints = std::nullopt);

  /// Nothing is written over the block whose gallery is open.
  void setGalleryIndex(std::optional<int> block);
  std::optional<int> galleryIndex() const { return galleryIndex_; }

private:
  struct Block {
    Ref<Group> seatText;
    Ref<Group> name;
    Ref<Group> unlockLabel;
    Ref<ShadowText> nameText;
    // Across the layer: where the name may lie, how wide its text is, and where the unlock
    // label reaches.
    double mayFrom = 0;
    double mayTo = 0;
    double textWidth = 0;
    double unlockFrom = 0;
    double unlockTo = 0;

    /// Where the name stands unmoved.
    double middle() const { return (mayFrom + mayTo) / 2; }
  };

  void addName(Block& block, const BlockLayout& layout, std::optional<int> limit);
  void addUnlockLabel(Block& block, Vec2 nameBottom, double fontSize, int limit);
  void fade(const Ref<Group>& group, bool isShown);
  void keepNameInView(const Block& block, double viewFrom, double viewTo);
  void keepNameOffHints(const Block& block, const Bounds& keyHints);

  const Context& context_;
  const BlockUnlocks& unlocks_;
  // The seat numbers and wrong-answer badges lie over every row, not in their own: in the picture
  // edition a number stands on its seat, where the heads of the row in front and the seat's own
  // heart would cover it. Like lies with like, so that each layer is drawn in one batch.
  Ref<Group> seatTextLayer_;
  Ref<Group> nameLayer_;
  Numbered<Block> blocks_;
  bool isZoomedIn_ = true;
  std::optional<int> galleryIndex_;
  /// The screen's left and right edges across the layer, and the key hints in it, when last looked
  /// at.
  std::pair<Vec2, std::optional<Bounds>> lastView_;
  Scope scope_;
};

}  // namespace vantoro
