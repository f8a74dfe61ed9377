#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/time.hpp"
#include "player/cloudSave.hpp"

namespace vantoro {

class Clock;
class Json;
class Player;

/// A kind of progress that the server's copy of the save can differ in, by the server's number.
enum class SyncKind {
  creditData = 2,
  achievements = 3,
  answers = 4,  ///< With the locks.
  unlockData = 5,
  filledRows = 6,
};

/// The owned pictures of the server's unlock record, which join the device's whatever the player
/// chooses.
struct OwnedPictures {
  std::set<int> purchasedImages;
  bool hasGivenFreeZB = false;
};

/// What the server's copy of the save holds against the device's, kind by kind.
///
/// A kind that could not be compared (missing, malformed, or of another length than the device's)
/// is neither offered nor in `merged` or `cloud`, so that nothing ever writes it.
struct CloudComparison {
  /// The kinds worth offering, in the order of their numbers.
  std::vector<SyncKind> kinds;
  /// The server's slot of the last kind offered; 0 when none is.
  int lastSlot = 0;
  /// The server's save version, as it wrote it; absent when it gave none.
  std::optional<std::string> serverVersion;
  /// Every kind that compared, with the better of the two sides wherever they differ.
  CloudSave merged;
  /// Every kind that compared, as the server keeps it.
  CloudSave cloud;
  std::optional<OwnedPictures> pictures;

  bool offers(SyncKind kind) const;
};

/// Gives the answer, 1 to 4 for A to D, that is right in a seat, when the question list has it.
using RightAnswerOf = std::function<std::optional<int>(int seat)>;

/// Compares the server's copy of the save, the `data` of its check-in reply, with the device's.
/// Each slot is a list whose first element is the value; "null" in any case is none. A seat whose
/// marks the server's answer list cannot give (a code that is no code, or a list that ends early)
/// counts there as answered right with `rightAnswerOf`. The lock times read as the device's own
/// files do, and none lies after `now`.
CloudComparison compareCloudSave(const Json& data, const Player& player, const Clock& calendar,
                                 EpochTime now, const RightAnswerOf& rightAnswerOf);

/// The server's slot of a kind.
int slotOf(SyncKind kind);

}  // namespace vantoro
