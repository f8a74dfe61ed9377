#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/signal.hpp"
#include "player/energyAccount.hpp"
#include "player/frameState.hpp"
#include "player/savedFile.hpp"
#include "player/tables/blocksFilled.hpp"
#include "player/tables/creditData.hpp"
#include "player/tables/history.hpp"
#include "player/tables/savedChalData.hpp"
#include "player/tables/seatProgress.hpp"
#include "seating/seatingPlan.hpp"

namespace vantoro {

class ProfileSection;
struct Context;
struct QuestionEnding;

/// What names the refund for a right answer in that seat while it is on its way (see CreditGrant).
std::string refundReward(int seat);

/// The player's progress and its saving. It draws nothing.
///
/// The tables are changed in place by whoever owns the rule, who then saves. They hold a new
/// player's values until the loader has run, so read them when needed and not in a constructor.
/// The profile, the two scores and the unlock record live in the globals, and are saved from there.
///
/// Every file is replaced whole or not at all, and the answers go first, so a save that is cut
/// short loses at most the counters, which loading derives again.
class Player {
public:
  explicit Player(Context& context);

  /// The venue's blocks and seats, as shipped. The venue names the blocks.
  SeatingPlan seating;

  CreditData creditData;
  ConsumableData consumableData;
  EnergyAccount energy;

  SeatAnswers prevA;  ///< Has an entry for every seat, and may have more.
  SeatLockTimes prevT;
  BlocksFilled blocksFilled;
  FilledRows filledRows;  ///< Has a record for every row.
  AskedSeats askedSeats;
  SavedChalData savedChalData;

  std::vector<HistoryEvent> playerHistory;         ///< Oldest first.
  std::vector<FriendsHistoryItem> friendsHistory;  ///< Newest first.
  std::vector<ScoreRow> friendsScores;
  std::vector<FriendTimeRow> friendsTimes;

  FrameState frameState;

  /// The only way to change the energy; see EnergyAccount.
  void updateCredits(int amount, bool allowOverMax = false, bool skipFriendsRefresh = false) {
    energy.updateCredits(amount, allowOverMax, skipFriendsRefresh);
  }
  /// Spends one ask-a-friend, whether or not one is left, and saves the count.
  void consumeAskFriend();

  /// Writes the files named, in the order of SavedFile. A file whose text has not changed is left
  /// alone, so ask after every change. While saving is held only the energy account's files are
  /// written, and if the answers cannot be, none of the later tables nor the profile are.
  void requestSave(SavedFiles files);
  /// Writes what has been asked for and not yet written. Every request is written as it is made,
  /// so for now there is never anything left.
  void saveNow() {}

  /// Writes the tables (but for the two of the energy account) and the profile.
  void saveGameData() { requestSave(gameDataFiles); }
  /// Writes the unlocked blocks, the mascot's seats and the tutorial flags.
  void saveUnlockData();
  /// Writes the achievements alone, also behind the splash.
  void saveBlocksFilled();
  /// Stamps, keeps and saves an event. An achievement is worded from the catalogue's title of
  /// `achievementIndex`. Achievements, unlocks and connections are kept once only.
  void saveHistoryEvent(HistoryEvent event, std::optional<int> achievementIndex = {});

  /// Set while the splash shows: requestSave() then writes nothing but the energy account.
  bool isSavingHeld = true;

  /// Adds a section of the profile that a module above owns. It is read with the profile and
  /// written with it from now on; its owner keeps it alive as long as the Player, or the game.
  void addProfileSection(ProfileSection& section);
  /// Takes every section back to before the tutorial, as a progress reset does with the profile.
  void resetProfileSections();

  /// Writes what an ended question leaves behind: the marks, the lock, the counters and the end of
  /// the open seat, and asks for the files that they are in to be saved.
  void recordEnding(const QuestionEnding& ending);

  /// Runs `change`, which may save the same files several times, as two achievements earned at
  /// once do, and then saves each of them once, in the order that each save keeps: the history,
  /// then the tables and the profile, then the unlock record. All is written when it returns.
  void saveOnceAfter(const std::function<void()>& change);

  // Loading, in this order. A file that is missing or damaged gives its defaults.

  /// The layout and the energy account.
  void loadHoldings();
  /// The answers, locks, rows, achievements, challenge and scores.
  void loadProgress();
  /// The profile, the unlock record and the histories. The first open ever sets `firstEverOpen`.
  void restoreProfile();

  /// The news ticker's line for an achievement.
  Signal<const std::string&> achievementAnnounced;
  Signal<const HistoryEvent&> historyEventAdded;
  Signal<> askFriendConsumed;

private:
  /// What was asked for while saveOnceAfter() runs.
  struct SavesDue {
    bool history = false;
    bool gameData = false;
    bool unlockData = false;
  };

  /// Writes the tables and the profile named, of those in `gameDataFiles`.
  void saveTables(SavedFiles files);
  bool saveTable(SavedFile file);
  bool saveProfile();
  void savePlayerHistory();
  void loadScores();
  void loadHistories();

  Context& context_;
  std::optional<SavesDue> savesDue_;
  std::vector<ProfileSection*> sections_;
};

}  // namespace vantoro
