#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/core/numbered.hpp"
#include "platform/core/time.hpp"
#include "player/tables/playDays.hpp"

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

/// The member that holds `flag`.
constexpr bool TutorialFlags::*tutorialFlagField(TutorialFlag flag) {
  switch (flag) {
    case TutorialFlag::hasExplainedFirstQuestion: return &TutorialFlags::hasExplainedFirstQuestion;
    case TutorialFlag::hasExplainedQP1: return &TutorialFlags::hasExplainedQP1;
    case TutorialFlag::hasExplainedQP2: return &TutorialFlags::hasExplainedQP2;
    case TutorialFlag::hasExplainedQP3: return &TutorialFlags::hasExplainedQP3;
    case TutorialFlag::hasExplainedHint1: return &TutorialFlags::hasExplainedHint1;
    case TutorialFlag::hasExplainedHint2: return &TutorialFlags::hasExplainedHint2;
    case TutorialFlag::hasExplainedGetZB: return &TutorialFlags::hasExplainedGetZB;
    case TutorialFlag::hasSeenGetZB: return &TutorialFlags::hasSeenGetZB;
    case TutorialFlag::hasExplainedFillRow: return &TutorialFlags::hasExplainedFillRow;
    case TutorialFlag::hasExplainedFillBlock: return &TutorialFlags::hasExplainedFillBlock;
    case TutorialFlag::hasExplainedUnlockBlock: return &TutorialFlags::hasExplainedUnlockBlock;
    case TutorialFlag::hasExplainedDailyBonus: return &TutorialFlags::hasExplainedDailyBonus;
    case TutorialFlag::hasExplainedWrong: return &TutorialFlags::hasExplainedWrong;
    case TutorialFlag::hasExplainedWrong2: return &TutorialFlags::hasExplainedWrong2;
    case TutorialFlag::hasExplainedTimeOut: return &TutorialFlags::hasExplainedTimeOut;
    case TutorialFlag::hasExplainedUnder15s: return &TutorialFlags::hasExplainedUnder15s;
    case TutorialFlag::hasExplainedScores: return &TutorialFlags::hasExplainedScores;
    case TutorialFlag::blindTutorialReached: return &TutorialFlags::blindTutorialReached;
  }
  return &TutorialFlags::hasExplainedFirstQuestion;
}

/// The last of the flags, which run from 0.
inline constexpr auto lastTutorialFlag = TutorialFlag::blindTutorialReached;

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

/// What the player has done, counted for the achievements, the host and the question pop-up. In
/// the profile, but for the favourites.
struct Counters {
  int totalQuesViewed = 0;
  int numberOfQuestionsOpened = 0;  ///< Each one charged for, or paid with an advert token.
  int numOfAskFriendUsed = 0;
  int numOfIWinsUsed = 0;
  int correctInARow = 0;  ///< Right answers since the last wrong one.
  int wrongInARow = 0;
  int lastQuestion = 0;       ///< The seat whose question opened last.
  int lastQuestionState = 0;  ///< 1 after a wrong answer, 2 after a right one.
  int adButtonPresses = 0;    ///< Of the community questions' advert button; in both files.
  std::string lastAdNetwork;  ///< Shown after the version on the settings page.
  int megacoolPreviewsShown = 0;
  bool hasShownWinScreen = false;    ///< In both files.
  bool hasActivatedGallery = false;  ///< In both files.
  std::set<int>
      favourites;  ///< Picture edition: seats marked as a favourite, in a file of their own.
};

/// The scores pair, which has a file of its own. Loading counts the seats again from the answers.
struct Scores {
  int moneyEarned = 0;  ///< Tickets earned.
  int seatsFilled = 0;  ///< Seats answered right, as the venue counted them at its last entry.
};

/// When the question pop-up asks for a rating of the game, which it does once in a player's life.
struct RatingPrompt {
  /// What `nextRateMe` becomes once the player has been asked.
  static constexpr int neverAgain = 10000;
  static constexpr int step = 100;

  bool refusedRateMe = false;  ///< The player has been asked.
  int nextRateMe = 100;        ///< The seats filled at which to ask.

  /// Raises `nextRateMe` to a whole `step`, then tells whether to ask now: when the seats filled
  /// have reached it, unless the player has been asked or ratings are switched off. Asking is
  /// recorded as refuse() does.
  bool takeDue(int seatsFilled, bool disableRatings);
  /// The player has been asked, whatever the answer.
  void refuse(int next = neverAgain) {
    refusedRateMe = true;
    nextRateMe = next;
  }
};

inline bool RatingPrompt::takeDue(int seatsFilled, bool disableRatings) {
  const int threshold = std::clamp(nextRateMe, 0, neverAgain);
  nextRateMe = (threshold + step - 1) / step * step;
  if (seatsFilled < nextRateMe || refusedRateMe || disableRatings) return false;
  refuse();
  return true;
}

/// This install and its sessions, kept in the profile. Player sets them as it restores the
/// profile; a reset of progress keeps them.
struct InstallRecord {
  std::string deviceid;        ///< Saved as "vnDevID": never an id that many devices share.
  std::string googleCID;       ///< The usage statistics' id of this install.
  EpochTime startedPlaying{};  ///< When this run began.
  int sessionCount = 0;        ///< This run included.
  bool firstEverOpen = false;  ///< No profile had been saved before this run.
  /// The daily bonus's reminder has been set, which it is once ever.
  bool hasShownDailyReminderNotification = false;
};

/// The progress that the profile, the unlock record and the scores pair carry, with the days of
/// play. Player owns it and alone changes it; everyone else reads it through Player::progress().
struct Progress {
  TutorialFlags tutorial;
  UnlockRecord unlocks;
  Counters counters;
  Scores scores;
  RatingPrompt rating;
  PlayDays days;
  InstallRecord install;
};

/// The answers since the game last started or came back to the front. Not saved.
struct SessionAnswers {
  int sessionAnswersRight = 0;
  int sessionAnswersWrong = 0;
};

}  // namespace vantoro
