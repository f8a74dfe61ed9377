#pragma once

#include <optional>
#include <set>
#include <vector>

#include "player/progress.hpp"
#include "player/tables/blocksFilled.hpp"
#include "player/tables/creditData.hpp"
#include "player/tables/seatProgress.hpp"

namespace vantoro {

/// What the game server's copy of the unlock record may change on the device.
struct CloudUnlocks {
  /// The blocks that the record has open. Taking the record opens them and closes none: the
  /// venue's next build opens every other block that the answers have earned.
  std::set<int> unlockedBlocks;
  std::vector<int> pembleSeats;  ///< The host's seats as the server has them.
  std::set<int> purchasedImages;
  bool hasGivenFreeZB = false;
  std::optional<bool> isUsingTutorials;  ///< Absent when the record has no setting.
  /// The flags that the record has set; one that it lacks leaves the device's as it is.
  std::vector<TutorialFlag> explained;
  bool hasShownWinScreen = false;
  bool isUsingNotifications = false;
  bool isAllowingLocalNotifications = false;

  friend bool operator==(const CloudUnlocks&, const CloudUnlocks&) = default;
};

/// The progress to take from the game server, kind by kind: a kind that is absent stays as the
/// device has it.
struct CloudSave {
  std::optional<CreditData> creditData;
  std::optional<BlocksFilled> blocksFilled;
  /// The answers, with an entry for every seat, and their locks.
  std::optional<SeatAnswers> answers;
  SeatLockTimes lockTimes;
  /// Also written with its unlock record.
  bool replacesUnlocks = false;
  std::optional<CloudUnlocks> unlocks;
  std::optional<FilledRows> filledRows;
};

}  // namespace vantoro
