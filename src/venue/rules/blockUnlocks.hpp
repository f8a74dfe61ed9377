#pragma once

#include <deque>
#include <optional>

#include "seating/blockLayout.hpp"

namespace vantoro {

class Player;
class ShowingGate;

/// Which blocks the player may play, and which wait to be taken in their pop-up. The record itself
/// is the player's UnlockRecord, which changes through the player.
///
/// A block is locked, then playable once its limit is reached, then unlocked once it is taken.
class BlockUnlocks {
public:
  struct Pass {
    bool openedSecondBlock = false;  ///< That one needs no pop-up.
    bool reachedLaterBlock = false;
  };

  BlockUnlocks(const ShowingGate& showing, Player& player) : showing_(showing), player_(player) {}

  /// Gives every block that is still locked the limit that the layout implies.
  void setUnlockLimits(const Layout& layout);

  int limit(int block) const;
  bool isPlayable(int block) const;
  bool isUnlocked(int block) const;
  void unlock(int block);

  /// Queues a pop-up for each block whose limit is reached or, with `bypassUnlockPopups`, unlocks
  /// it at once.
  Pass runUnlockPass(bool bypassUnlockPopups = false);
  /// The next block whose pop-up is due.
  std::optional<int> takeStoredUnlock();

private:
  const ShowingGate& showing_;
  Player& player_;
  std::deque<int> storedUnlockPopups_;
};

}  // namespace vantoro
