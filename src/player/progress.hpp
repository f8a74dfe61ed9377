#pragma once

#include <array>
#include <set>
#include <vector>

#include "platform/core/numbered.hpp"

namespace vantoro {

/// What the host has explained, so that each explanation is given once. In both saved files but
/// for `hasExplainedScores` and `blindTutorialReached`, which the profile alone holds.
struct TutorialFlags {
  bool hasExplainedFirstQuestion = false;
  bool hasExplainedQP1 = false;
  bool hasExplainedQP2 = false;
  bool hasExplainedQP3 = false;
  bool hasExplainedHint1 = false;
  bool hasExplainedHint2 = false;
  bool hasExplainedGetZB = false;
  bool hasSeenGetZB = false;
  bool hasExplainedFillRow = false;
  bool hasExplainedFillBlock = false;
  bool hasExplainedUnlockBlock = false;
  bool hasExplainedDailyBonus = false;
  bool hasExplainedWrong = false;
  bool hasExplainedWrong2 = false;
  bool hasExplainedTimeOut = false;
  bool hasExplainedUnder15s = false;
  bool hasExplainedScores = false;
  bool blindTutorialReached = false;
};

/// Names a flag to Player::explained().
enum class TutorialFlag {
  hasExplainedFirstQuestion,
  hasExplainedQP1,
  hasExplainedQP2,
  hasExplainedQP3,
  hasExplainedHint1,
  hasExplainedHint2,
  hasExplainedGetZB,
  hasSeenGetZB,
  hasExplainedFillRow,
  hasExplainedFillBlock,
  hasExplainedUnlockBlock,
  hasExplainedDailyBonus,
  hasExplainedWrong,
  hasExplainedWrong2,
  hasExplainedTimeOut,
  hasExplainedUnder15s,
  hasExplainedScores,
  blindTutorialReached,
};

/// The member of each flag, in the order of TutorialFlag.
inline constexpr std::array<bool TutorialFlags::*, 18> tutorialFlagFields{
    &TutorialFlags::hasExplainedFirstQuestion, &TutorialFlags::hasExplainedQP1,
    &TutorialFlags::hasExplainedQP2,           &TutorialFlags::hasExplainedQP3,
    &TutorialFlags::hasExplainedHint1,         &TutorialFlags::hasExplainedHint2,
    &TutorialFlags::hasExplainedGetZB,         &TutorialFlags::hasSeenGetZB,
    &TutorialFlags::hasExplainedFillRow,       &TutorialFlags::hasExplainedFillBlock,
    &TutorialFlags::hasExplainedUnlockBlock,   &TutorialFlags::hasExplainedDailyBonus,
    &TutorialFlags::hasExplainedWrong,         &TutorialFlags::hasExplainedWrong2,
    &TutorialFlags::hasExplainedTimeOut,       &TutorialFlags::hasExplainedUnder15s,
    &TutorialFlags::hasExplainedScores,        &TutorialFlags::blindTutorialReached,
};

/// Which blocks are open and where the host sits, kept in the unlock record.
///
/// A block is locked until the seats filled reach its limit, then playable, then unlocked once it
/// is taken, when its limit drops to 0.
struct UnlockRecord {
  Numbered<int> unlockedSeatLimits;  ///< By block, the seats filled at which it becomes playable.
  Numbered<bool> unlockedBlocks;
  std::vector<int> pembleSeats;  ///< Where the host sits, one seat for each filled block.
  bool hasGivenFreeZB = false;
  std::set<int> purchasedImages;  ///< Picture edition: questions unlocked in full size.

  bool isUnlocked(int block) const { return unlockedBlocks.has(block) && unlockedBlocks[block]; }
  /// 0 for a block that has none, or none yet.
  int seatLimit(int block) const {
    const int* limit = unlockedSeatLimits.find(block);
    return limit ? *limit : 0;
  }
};

/// What the player has done, counted for the achievements and the host.
struct Counters {
  int totalQuesViewed = 0;
  bool hasShownWinScreen = false;    ///< In both files.
  bool hasActivatedGallery = false;  ///< In both files.
  std::set<int>
      favourites;  ///< Picture edition: seats marked as a favourite, in a file of their own.
};

/// The progress that the profile and the unlock record carry. Player owns it and alone changes
/// it; everyone else reads it through Player::progress().
struct Progress {
  TutorialFlags tutorial;
  UnlockRecord unlocks;
  Counters counters;
};

}  // namespace vantoro
