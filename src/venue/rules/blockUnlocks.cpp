/*
 * Works out from the player's filled seats and stored limits which blocks can be opened, and keeps
 * the queue of those whose pop-up is still due. setUnlockLimits stores the limits, runUnlockPass
 * compares them with the seats filled and opens or queues blocks, and takeStoredUnlock hands out
 * the queue from the front.
 */
#include "venue/rules/blockUnlocks.hpp"

#include <algorithm>

#include "player/player.hpp"
#include "seating/unlockLimits.hpp"
#include "shared/state/showingGate.hpp"

namespace vantoro {

void BlockUnlocks::setUnlockLimits(const Layout& layout) {
  const Numbered<int> fresh = unlockLimits(layout);
  Numbered<int> limits;
  for (const int block : fresh.numbers()) {
    const int* saved = player_.progress().unlocks.unlockedSeatLimits.find(block);
    // A saved limit of 0 survives from block 3 on: with 40 fresh, block 3 keeps a saved 0, while a
    // saved 30 becomes 40.
    limits.append(block > 2 && saved && *saved == 0 ? 0 : fresh[block]);
  }
  player_.setSeatLimits(std::move(limits));
  if (!layout.empty()) unlock(1);
}

int BlockUnlocks::limit(int block) const {
  return player_.progress().unlocks.seatLimit(block);
}

bool BlockUnlocks::isPlayable(int block) const {
  return player_.progress().scores.seatsFilled >= limit(block);
}

bool BlockUnlocks::isUnlocked(int block) const {
  return player_.progress().unlocks.isUnlocked(block);
}

void BlockUnlocks::unlock(int block) {
  player_.unlockBlock(block);
}

BlockUnlocks::Pass BlockUnlocks::runUnlockPass(bool bypassUnlockPopups) {
  Pass pass;
  for (const int block : player_.progress().unlocks.unlockedSeatLimits.numbers()) {
    if (!isPlayable(block)) continue;

    if (isUnlocked(block) || block == 2) {
      // Has to be read before the unlock below changes the answer.
      pass.openedSecondBlock |= !isUnlocked(block);
      unlock(block);
      continue;
    }
    pass.reachedLaterBlock = true;
    // A block that waits already, or an unlock pop-up that exists, ends the step here even with
    // bypassUnlockPopups.
    if (showing_.unlockPopupExists() || std::ranges::count(storedUnlockPopups_, block) > 0)
      continue;
    if (bypassUnlockPopups) {
      unlock(block);
    } else {
      storedUnlockPopups_.push_back(block);
    }
  }
  return pass;
}

std::optional<int> BlockUnlocks::takeStoredUnlock() {
  // An entry during the flight to a block queues it again, and it may have been taken since.
  std::erase_if(storedUnlockPopups_, [this](int block) { return isUnlocked(block); });
  if (storedUnlockPopups_.empty()) return std::nullopt;
  const int block = storedUnlockPopups_.front();
  storedUnlockPopups_.pop_front();
  return block;
}

}  // namespace vantoro
