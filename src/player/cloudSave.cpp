// How the player's progress takes a save from the game server.

#include <algorithm>
#include <optional>
#include <utility>

#include "player/player.hpp"
#include "shared/state/context.hpp"
#include "shared/state/questionState.hpp"

namespace vantoro {
namespace {

/// So many seats taken answered right from the server make a player whom the game no longer asks
/// for a rating.
constexpr int rightSeatsWithoutRating = 100;

/// The host sits in at most one seat of each block: the first of the block's seats that either
/// side has the host in.
std::vector<int> joinHostSeats(const SeatingPlan& seating, const std::vector<int>& device,
                               const std::vector<int>& cloud) {
  const auto isHostSeat = [&](int seat) {
    return std::ranges::count(device, seat) > 0 || std::ranges::count(cloud, seat) > 0;
  };
  std::vector<int> seats;
  for (int block = 1; block <= seating.numBlocks(); ++block) {
    for (const SeatRecord& seat : seating.seatsOfBlock(block)) {
      if (isHostSeat(seat.number)) {
        seats.push_back(seat.number);
        break;
      }
    }
  }
  return seats;
}

}  // namespace

void Player::writeNow(SavedFiles files) {
  markChanged(files);
  writeChanged();
}

void Player::applyCloudSave(CloudSave save) {
  // The answers come first, for the other files must never tell of an answer that they lack: a
  // block that the server has filled is marked so only once its seats are answered on the disk, and
  // a stop before leaves the block for the venue's next entry to fill and reward.
  if (save.answers) {
    // The seat of a question that has not ended keeps its lock as the device has it. A lock from
    // the server would make its ending look recorded already, and the player's answer would be
    // dropped.
    const std::optional<int> open = context_.question.currentlyActiveQuestion();
    const auto openLock = open ? prevT.find(*open) : prevT.end();
    const std::optional<EpochTime> keptLock =
        openLock != prevT.end() ? std::optional(openLock->second) : std::nullopt;
    prevA = std::move(*save.answers);
    prevA.padTo(seating.venueSeatTotal());
    prevT = std::move(save.lockTimes);
    if (open) {
      prevT.erase(*open);
      if (keptLock) prevT[*open] = *keptLock;
    }
    int rightSeats = 0;
    for (const int seat : prevA.numbers()) {
      AnswerMarks& marks = prevA[seat];
      const auto right = std::ranges::find(marks.marks, Mark::right);
      if (right == marks.marks.end()) continue;
      marks.markRight(static_cast<int>(right - marks.marks.begin()) + 1);
      prevT.erase(seat);
      ++rightSeats;
    }
    if (rightSeats >= rightSeatsWithoutRating) progress_.rating.refuse();
    if (!saveTable(SavedFile::prevAnswers)) return;
    writeNow({SavedFile::prevTimes});
  }
  if (save.creditData) {
    creditData = *save.creditData;
    creditData.maxCredits = creditData.ownedCap();
    energy.setTimeBetweenCredits();
    writeNow({SavedFile::creditData});
  }
  if (save.blocksFilled) {
    blocksFilled = std::move(*save.blocksFilled);
    writeNow({SavedFile::filledBlocks});
  }
  if (save.unlocks) {
    takeCloudUnlocks(*save.unlocks, save.replacesUnlocks);
    writeNow({SavedFile::unlockData});
  }
  if (save.filledRows) {
    filledRows = std::move(*save.filledRows);
    recountRows(filledRows, seating.editPolyTable(), prevA);
    writeNow({SavedFile::filledRows});
  }
  // The profile holds copies of the counters and flags taken here.
  requestSave({SavedFile::profile, SavedFile::scores});
}

void Player::takeCloudUnlocks(const CloudUnlocks& unlocks, bool takesHostSeats) {
  UnlockRecord& record = progress_.unlocks;
  if (takesHostSeats) {
    record.pembleSeats = joinHostSeats(seating, record.pembleSeats, unlocks.pembleSeats);
    for (const int block : unlocks.unlockedBlocks) {
      if (record.unlockedBlocks.has(block)) unlockBlock(block);
    }
  }
  for (const TutorialFlag flag : unlocks.explained) {
    progress_.tutorial.*tutorialFlagField(flag) = true;
  }
  if (unlocks.hasShownWinScreen) progress_.counters.hasShownWinScreen = true;
  if (unlocks.isUsingNotifications) settings_.isUsingNotifications = true;
  if (unlocks.isAllowingLocalNotifications) settings_.isAllowingLocalNotifications = true;
  // Tutorials stay on unless either side has switched them off.
  if (unlocks.isUsingTutorials == false) settings_.isUsingTutorials = false;
  if (unlocks.hasGivenFreeZB) record.hasGivenFreeZB = true;
  record.purchasedImages.insert(unlocks.purchasedImages.begin(), unlocks.purchasedImages.end());
}

void Player::mergeOwnedPictures(const std::set<int>& purchasedImages, bool hasGivenFreeZB) {
  UnlockRecord& record = progress_.unlocks;
  record.purchasedImages.insert(purchasedImages.begin(), purchasedImages.end());
  if (hasGivenFreeZB) record.hasGivenFreeZB = true;
  writeNow({SavedFile::unlockData});
}

void Player::mergeCloudTutorials(const CloudUnlocks& unlocks) {
  // Without a save to take, the device's own tutorial setting stands.
  CloudUnlocks flags = unlocks;
  flags.isUsingTutorials.reset();
  takeCloudUnlocks(flags, /*takesHostSeats=*/false);
  writeNow({SavedFile::unlockData});
  requestSave({SavedFile::profile});
}

}  // namespace vantoro
