#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/signal.hpp"
#include "platform/display/scope.hpp"
#include "player/cloudSave.hpp"
#include "player/dailyBonus.hpp"
#include "player/energyAccount.hpp"
#include "player/progress.hpp"
#include "player/savedFile.hpp"
#include "player/tables/blocksFilled.hpp"
#include "player/tables/creditData.hpp"
#include "player/tables/history.hpp"
#include "player/tables/savedChalData.hpp"
#include "player/tables/seatProgress.hpp"
#include "seating/seatingPlan.hpp"
#include "shared/state/playerSettings.hpp"
#include "shared/state/tutorialState.hpp"

namespace vantoro {

class Json;
class ProfileSection;
struct Context;
struct QuestionEnding;

/// What names the refund for a right answer in that seat while it is on its way (see CreditGrant).
std::string refundReward(int seat);

/// The player's progress and its saving. It draws nothing.
///
/// The tables are changed in place by whoever owns the rule, who then asks for their files to be
/// saved. They hold a new player's values until the loader has run, so read them when needed and
/// not in a constructor. The scores pair, the counters and the flags are Progress, which changes
/// only through the operations below; modules above keep their own keys of the profile through
/// ProfileSection.
///
/// A request made while the platform delivers a frame or an event is written when that delivery
/// ends, before the next frame: each file once, however often it was asked for, in the order of
/// SavedFile. Every file is replaced whole or not at all, and the answers go first, so a save that
/// is cut short loses at most the counters, which loading derives again.
class Player {
public:
  /// Owns `settings` and `tutorial`, which the Context shows to everyone else.
  Player(Context& context, PlayerSettings& settings, TutorialState& tutorial);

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
  std::vector<ScoreRow> prevScores;  ///< The score board as it was shown last.
  std::vector<FriendTimeRow> friendsTimes;

  /// The only way to change the energy; see EnergyAccount.
  void updateCredits(int amount, bool allowOverMax = false, bool skipFriendsRefresh = false) {
    energy.updateCredits(amount, allowOverMax, skipFriendsRefresh);
  }
  /// Spends one ask-a-friend, whether or not one is left, and saves the balance and the count.
  void consumeAskFriend();
  /// Adds the hints to those held, and saves them.
  void grantPowerUps(const PowerUps& powerUps);

  /// Marks the files named as changed. Inside a delivery of the platform they are written once it
  /// ends, outside one (while the game starts, in a unit test) at once. A file whose text has not
  /// changed is left alone, so ask after every change. While saving is held only the energy
  /// account's files are marked; if the answers cannot be written, none of the later tables nor
  /// the profile are.
  void requestSave(SavedFiles files);
  /// Writes what is marked, now. Only for the moments that cannot wait for the end of the
  /// delivery: the suspend and the exit, after which the game may never run again, and a record
  /// of what is due that must reach the disk before a file that comes earlier in SavedFile order
  /// tells that it was earned.
  void saveNow();

  /// Forgets what is marked and not yet written, for the saved files are about to go.
  void forgetChanges() { changed_.clear(); }

  /// Asks for the tables (but for the two of the energy account) and the profile.
  void saveGameData() { requestSave(gameDataFiles); }
  /// Asks for the unlocked blocks, the mascot's seats and the tutorial flags.
  void saveUnlockData() { requestSave({SavedFile::unlockData}); }
  /// Asks for the achievements alone, also behind the splash.
  void saveBlocksFilled() { markChanged({SavedFile::filledBlocks}); }
  /// Asks for the answers alone, also behind the splash, as the bank mends them while it binds.
  void saveAnswers() { markChanged({SavedFile::prevAnswers}); }
  /// Stamps, keeps and asks to save an event, also behind the splash. An achievement is worded
  /// from the catalogue's title of `achievementIndex`. Achievements, unlocks and connections are
  /// kept once only.
  void saveHistoryEvent(HistoryEvent event, std::optional<int> achievementIndex = {});

  /// While the splash shows, and as the game ends, requestSave() marks nothing but the energy
  /// account. Held from the start.
  void holdSaving(bool isHeld) { isSavingHeld_ = isHeld; }
  bool isSavingHeld() const { return isSavingHeld_; }

  /// Adds a section of the profile that a module above owns. It is read with the profile and
  /// written with it from now on; its owner keeps it alive as long as the Player, or the game.
  void addProfileSection(ProfileSection& section);
  /// Takes every section back to before the tutorial, as a progress reset does with the profile,
  /// and writes what that changed into the two documents.
  void resetProfileSections(Json& profile, Json& unlockData);

  /// Writes what an ended question leaves behind, the one place that knows it: the marks, the lock
  /// and the counters, as the same ending played through leaves them, and asks for the files that
  /// they are in to be saved. A wrong ending without an answer is a question that a stop cut short.
  /// Nothing happens for a seat that shows an ending already (filled, or locked), so that the next
  /// start may settle any question that the profile still holds open. True when it wrote anything.
  bool recordEnding(const QuestionEnding& ending);

  // Loading, in this order. A file that is missing or damaged gives its defaults.

  /// The layout and the energy account.
  void loadHoldings();
  /// The answers, locks, rows, achievements, challenge and scores.
  void loadProgress();
  /// The profile, the unlock record and the histories, and this run's place among the install's
  /// sessions. The first open ever sets `firstEverOpen` and starts the first-start tutorial.
  void restoreProfile();

  /// The news ticker's line for an achievement.
  Signal<const std::string&> achievementAnnounced;
  Signal<const HistoryEvent&> historyEventAdded;
  Signal<> askFriendConsumed;
  /// The profile is on the disk as it stands now. What it no longer names may go from then on.
  Signal<> profileWritten;

  // ---- The settings and the progress that the profile carries ----
  // Read them freely; change them only through these, which save the files that hold them.

  const PlayerSettings& settings() const { return settings_; }
  void setSetting(Setting setting, bool isOn);

  const Progress& progress() const { return progress_; }
  /// Records that the host has explained `flag`, or, with false, that it has yet to. Tells
  /// whether it had been explained before, as std::exchange() does.
  bool explained(TutorialFlag flag, bool hasExplained = true);

  /// Replaces the blocks' seat limits, and makes room for each block among the unlocked ones.
  void setSeatLimits(Numbered<int> limits);
  /// Opens the block for good: its limit drops to 0.
  void unlockBlock(int block);
  /// Seats the host in `seat`, which fills its block.
  void seatHost(int seat);
  /// Takes the host from every seat.
  void clearHostSeats();
  /// Records that the free energy has been given. Tells whether it had been before.
  bool giveFreeZB();
  /// Picture edition: shows the seat's picture in full size from now on.
  void purchaseImage(int seat);
  /// Picture edition: spends one picture token on the seat's full-size picture, once. False, and
  /// nothing changes, without a token or when the picture is owned already.
  bool spendPictureToken(int seat);

  /// The first-start tutorial is over, or has been skipped.
  void endFirstStartup();
  /// Records that the daily bonus's reminder has been set, which happens only as the game goes to
  /// the background, right before it saves. Tells whether it had been before.
  bool showedDailyReminder();

  /// Counts a question that the player opened from its seat.
  void viewedQuestion();
  /// Records that the game has been won and said so. Tells whether it had been before.
  bool showedWinScreen();
  /// Records that the gallery's signs have been lit. Tells whether they had been before.
  bool activatedGallery();
  /// Picture edition: reads the favourites of the seating, which their own file holds.
  void loadFavourites();
  /// Picture edition: marks the seat as a favourite, or no longer, and writes the favourites.
  void toggleFavourite(int seat);

  /// Takes the venue's count of the seats answered right, which each entry makes afresh. Tells
  /// the count before.
  int countSeatsFilled(int seatsFilled);
  /// Counts a question opened on a seat not yet filled.
  void countQuestionOpened();
  /// Records the seat whose question has opened.
  void openedQuestionAt(int seat);
  /// Counts an instant win used.
  void usedInstantWin();
  /// Developer aid: both streaks start again.
  void clearStreaks();
  /// Counts a press of the community questions' advert button.
  void pressedAdButton();
  /// Records the short tag of the advert network that showed an advert last.
  void usedAdNetwork(std::string tag);
  /// Counts a preview of the animated share, and tells how many have been shown now.
  int showedGifPreview();
  /// Whether to ask for a rating now, which is recorded as asked; see RatingPrompt::takeDue().
  bool takeDueRating(bool disableRatings);
  /// The player has been asked for a rating, whatever the answer; `nextRateMe` is kept as the
  /// seats at which the prompt would come again, were it not refused.
  void refuseRating(int nextRateMe = RatingPrompt::neverAgain);

  // ---- A save from the game server ----

  /// Takes the kinds that `save` holds and writes the files of each before the next kind, in this
  /// order: the answers and then their locks, the credits, the achievements, the unlock record, the
  /// rows. Every seat keeps its first right mark alone, and loses its lock. Nothing is written when
  /// the answers cannot be.
  void applyCloudSave(CloudSave save);
  /// Takes the owned pictures that either side owns, and the free energy if the server's record
  /// has given it; writes the unlock record.
  void mergeOwnedPictures(const std::set<int>& purchasedImages, bool hasGivenFreeZB);
  /// Takes the tutorial flags and switches that the server's record has set, and its tutorial
  /// setting; writes the unlock record.
  void mergeCloudTutorials(const CloudUnlocks& unlocks);

  // ---- What is not saved ----

  const SessionAnswers& session() const { return session_; }
  /// The game has started or come back to the front: the session's answers count from 0.
  void beginSession() { session_ = {}; }

  /// The questions that the bank binds to seats, which the venue counts as it binds them; 0
  /// until it has. The venue is complete once the seats filled reach it.
  int totalQuestions() const { return totalQuestions_; }
  void bindQuestions(int totalQuestions) { totalQuestions_ = totalQuestions; }
  // ---- The days of play, in progress().days ----

  /// Counts today if it is a new day and draws its easter eggs, once the tutorial is over (see
  /// dailyBonus.hpp). The caller saves after a new day.
  DayChange checkDailyBonusDay();
  /// The streak's day that the daily bonus pays: at least 1, which it becomes. That is saved with
  /// the bonus's payment.
  int startBonusDay();
  /// For a developer: the streak's day before the last new day, and today's. Not saved.
  void setBonusStreak(int previous, int today);
  /// The venue has reset the day's challenges. Tells whether a new day had started.
  bool settleNewDay();
  /// The venue has shown the menu's new default tab. Tells whether one was due.
  bool settleDefaultTab();
  /// A can has been collected for an egg of that kind: strikes one of today's off, and saves.
  void collectEgg(int kind);
  /// Strikes off every egg whose kind has been paid, and saves if there was one.
  void strikeOffEggs(const std::function<bool(int kind)>& isPaid);

  friend void resetProgress(Context& context, Player& player, bool isMigration);

private:
  /// Marks files whatever the hold, and writes them at once outside a delivery.
  void markChanged(SavedFiles files);
  /// Writes the marked files, and those marked meanwhile.
  void writeChanged();
  void writeTables(SavedFiles files);
  /// Marks the files again after a while, for they could not be written.
  void retryLater(SavedFiles files);
  bool saveTable(SavedFile file);
  bool saveProfile();
  void saveUnlockRecord();
  /// The seat is filled, or its lock still runs.
  bool showsEnding(int seat) const;
  void loadScores();
  void loadHistories();
  void takeCloudUnlocks(const CloudUnlocks& unlocks, bool takesHostSeats);
  /// Marks the files and writes all that is marked, now.
  void writeNow(SavedFiles files);

  Context& context_;
  PlayerSettings& settings_;
  TutorialState& tutorial_;
  Progress progress_;
  SessionAnswers session_;
  int totalQuestions_ = 0;
  std::vector<ProfileSection*> sections_;
  SavedFiles changed_;
  bool isWriting_ = false;
  bool isSavingHeld_ = true;
  SavedFiles retrying_;
  Task retry_;  ///< Of those files.
  Scope scope_;
};

}  // namespace vantoro
