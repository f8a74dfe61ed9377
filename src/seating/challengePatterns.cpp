/*
 * Lists the seat patches that a block challenge can use, drops those that contain filled seats,
 * and converts the list to and from JSON. Candidates come from the layout alone; pruning then
 * edits the list in place, using the caller's test of a seat name. The writer uses the same two
 * keys that the reader looks up, and the reader keeps an entry only if it has a block number of at
 * least 1 and some seats.
 */
#include "seating/challengePatterns.hpp"

#include <algorithm>

#include "platform/json/json.hpp"

namespace vantoro {
namespace {

struct Patch {
  int rows;
  int cols;
};

constexpr Patch patchShapes[] = {{.rows = 3, .cols = 3}, {.rows = 2, .cols = 4}};

/// The seats of the patch that starts at a seat; none when it reaches out of the block.
std::vector<std::string> patchSeats(const BlockLayout& block, Patch patch, int top, int left) {
  std::vector<std::string> names;
  for (int row = top; row < top + patch.rows; ++row) {
    for (int col = left; col < left + patch.cols; ++col) {
      // Rows may differ in length, so the limit is checked for each seat. With rows of 5, 4 and 5
      // seats, a 3 by 3 patch from column 3 fails in its second row, where column 5 is past 4. The
      // names gathered so far are then dropped. The test for the row comes first because it guards
      // the index.
      if (!block.rowSeats.has(row) || col > block.rowSeats[row]) return {};
      names.push_back(block.seatName(row, col));
    }
  }
  return names;
}

}  // namespace

ChallengePatterns defineBlockChallenges(const Layout& layout) {
  ChallengePatterns patterns;
  for (const Patch patch : patchShapes) {
    for (const int blockNumber : layout.numbers()) {
      const BlockLayout& block = layout[blockNumber];
      for (const int row : block.rowSeats.numbers()) {
        // Each seat is tried as a corner, so patches overlap: a block of 3 rows by 4 seats gives
        // two 3 by 3 patches, from columns 1 and 2.
        for (int col = 1; col <= block.rowSeats[row]; ++col) {
          auto seats = patchSeats(block, patch, row, col);
          if (!seats.empty()) patterns.push_back({blockNumber, std::move(seats)});
        }
      }
    }
  }
  return patterns;
}

void pruneBlockChallenges(ChallengePatterns& patterns,
                          const std::function<bool(const std::string&)>& isFilled) {
  std::erase_if(patterns, [&](const BlockChallengePattern& pattern) {
    // One filled seat is enough to drop a pattern. The reference wrapper spares a copy of the
    // `std::function`, which must not be empty when there are seats to test.
    return std::ranges::any_of(pattern.seats, std::cref(isFilled));
  });
}

ChallengePatterns readChallengePatterns(const Json& document) {
  ChallengePatterns patterns;
  for (const Json& entry : document.values()) {
    // The fallback of 0 is no block number, so an entry that yields no integer for its block fails
    // the test below.
    BlockChallengePattern pattern{entry["block"].intOr(0), entry["seats"].strings()};
    if (pattern.block >= 1 && !pattern.seats.empty()) patterns.push_back(std::move(pattern));
  }
  return patterns;
}

Json writeChallengePatterns(const ChallengePatterns& patterns) {
  return Json::arrayOf(patterns, [](const BlockChallengePattern& pattern) {
    return Json::object({{"block", pattern.block}, {"seats", Json::arrayOf(pattern.seats)}});
  });
}

}  // namespace vantoro
