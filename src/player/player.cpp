/*
 * Holds the player's progress, restores it from the saved files and writes back what changes. Most
 * setters alter a record and call requestSave(), which marks files in `changed_`; writeChanged()
 * empties that set, at once or after the running delivery. Loading has an order: loadHoldings()
 * brings the seating and the waiting grants, loadProgress() the answers and what is checked
 * against them, and restoreProfile() then relies on the seats counted. Files that fail to be
 * written pass through retryLater() and are marked again.
 */
#include "player/player.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/core/deliveries.hpp"
#include "platform/core/log.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "player/dailyBonus.hpp"
#include "player/profile.hpp"
#include "player/profileSection.hpp"
#include "player/tables/fields.hpp"
#include "seating/unlockLimits.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/context.hpp"
#include "shared/state/loginState.hpp"
#include "shared/storage/favourites.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "shared/util/debugLog.hpp"

namespace vantoro {
namespace {

/// How long the files that did not reach the disk, as on a full disk, wait to be tried again.
constexpr Milliseconds saveRetryDelay = 5s;

// Ties each kind of file to its name on the disk. savedFilesNamed() uses it the other way round,
// to find which kinds a failed write belongs to.
constexpr std::string_view fileName(SavedFile file) {
  switch (file) {
    case SavedFile::creditData: return creditDataFile;
    case SavedFile::consumableData: return consumableDataFile;
    case SavedFile::prevAnswers: return answersFile;
    case SavedFile::prevTimes: return lockTimesFile;
    case SavedFile::scores: return scoresFile;
    case SavedFile::filledBlocks: return blocksFilledFile;
    case SavedFile::filledRows: return filledRowsFile;
    case SavedFile::friendsHistory: return friendsHistoryFile;
    case SavedFile::friendsScores: return friendsScoresFile;
    case SavedFile::prevScores: return prevScoresFile;
    case SavedFile::playerHistory: return playerHistoryFile;
    case SavedFile::askedSeats: return askedSeatsFile;
    case SavedFile::savedChalData: return savedChalDataFile;
    case SavedFile::profile: return profileFile;
    case SavedFile::unlockData: return unlockDataFile;
  }
  return {};
}

/// The files of ours among those named.
SavedFiles savedFilesNamed(const std::vector<std::string>& names) {
  // A failed name that matches none of these files is passed over, so another owner's file does
  // not start a retry here.
  SavedFiles files;
  for (const std::string& name : names) {
    for (const SavedFile file : energyFiles | tableFiles | SavedFiles{SavedFile::unlockData}) {
      if (fileName(file) == name) files.insert(file);
    }
  }
  return files;
}

// Events of these types enter the history once for each value; saveHistoryEvent() drops a repeat.
// Other types may recur with the same value.
bool isKeptOnce(HistoryEventType type) {
  return type == HistoryEventType::achievement || type == HistoryEventType::blockUnlocked ||
         type == HistoryEventType::connectedWithFriends;
}

/// Forgets what a sound profile cannot hold, so that no one need check it again.
void dropImpossibleValues(Progress& progress, const SeatingPlan& seating) {
  Numbered<int>& limits = progress.unlocks.unlockedSeatLimits;
  // Limits for more blocks than the seating has cannot belong to it, so the whole list goes rather
  // than its tail. The seating must be loaded before this check.
  if (limits.size() > seating.numBlocks()) limits.clear();
}

}  // namespace

// The text is saved with the grant, and loadProgress() compares it letter by letter to find the
// refund's seat. With a new wording, refunds already on a disk would no longer be recognised.
std::string refundReward(int seat) {
  return fmt::format("refund of seat {}", seat);
}

// The energy account gets this player while it is still being built. That works because the
// account's constructor just keeps the reference and makes no call through it.
Player::Player(Context& context, PlayerSettings& settings, TutorialState& tutorial)
    : energy(context, *this, creditData, consumableData),
      context_(context),
      settings_(settings),
      tutorial_(tutorial),
      scope_(context.scheduler) {
  // markChanged() holds its writes back during a delivery; this listener makes them once the
  // delivery has settled, so several changes to one file cost one write.
  scope_.listen(context.platform.deliveries.settled, [this] { writeChanged(); });
}

void Player::setSetting(Setting setting, bool isOn) {
  settings_.*settingField(setting) = isOn;
  // Both files hold the settings, so that either can stand in for the other.
  requestSave({SavedFile::profile, SavedFile::unlockData});
}

// Returns the flag's earlier value, so a caller can set it and learn in one call whether the
// explanation was still due. Setting the same value again costs no save.
bool Player::explained(TutorialFlag flag, bool hasExplained) {
  bool& field = progress_.tutorial.*tutorialFlagField(flag);
  const bool had = std::exchange(field, hasExplained);
  if (had != hasExplained) requestSave({SavedFile::profile, SavedFile::unlockData});
  return had;
}

void Player::setSeatLimits(Numbered<int> limits) {
  UnlockRecord& unlocks = progress_.unlocks;
  // Reads the size before the limits are moved away below. Blocks that gain an entry here start
  // closed, and those already open stay open.
  unlocks.unlockedBlocks.padTo(limits.size(), false);
  unlocks.unlockedSeatLimits = std::move(limits);
  requestSave({SavedFile::unlockData});
}

void Player::unlockBlock(int block) {
  UnlockRecord& unlocks = progress_.unlocks;
  // Both lists may end before this block, so they are lengthened first for the two assignments
  // below to have an entry. Blocks in between stay closed.
  unlocks.unlockedSeatLimits.padTo(block);
  unlocks.unlockedBlocks.padTo(block, false);
  unlocks.unlockedSeatLimits[block] = 0;
  unlocks.unlockedBlocks[block] = true;
  requestSave({SavedFile::unlockData});
}

void Player::seatHost(int seat) {
  progress_.unlocks.pembleSeats.push_back(seat);
  requestSave({SavedFile::unlockData});
}

void Player::clearHostSeats() {
  progress_.unlocks.pembleSeats.clear();
  requestSave({SavedFile::unlockData});
}

// Records the gift and tells whether it had been recorded before. The credits are not paid here,
// so the caller grants them when this returns false.
bool Player::giveFreeZB() {
  const bool had = std::exchange(progress_.unlocks.hasGivenFreeZB, true);
  if (!had) requestSave({SavedFile::unlockData});
  return had;
}

void Player::purchaseImage(int seat) {
  progress_.unlocks.purchasedImages.insert(seat);
  requestSave({SavedFile::unlockData});
}

bool Player::spendPictureToken(int seat) {
  // A picture already owned is refused too, so a second tap cannot cost a second token.
  if (consumableData.imageTokens < 1 || progress_.unlocks.purchasedImages.contains(seat)) {
    return false;
  }
  // Counted down before the first save request, since that one may write straight away.
  --consumableData.imageTokens;
  purchaseImage(seat);
  requestSave({SavedFile::consumableData});
  saveGameData();
  return true;
}

DayChange Player::checkDailyBonusDay() {
  return vantoro::checkDailyBonusDay(progress_.days, context_);
}

int Player::startBonusDay() {
  int& day = progress_.days.dailyBonusDay;
  // A streak not yet begun stands at 0 and becomes day 1; a later day stays as it is. Nothing is
  // saved here.
  day = std::max(day, 1);
  return day;
}

void Player::setBonusStreak(int previous, int today) {
  progress_.days.prevBonusDay = previous;
  progress_.days.dailyBonusDay = today;
}

// True for the first caller after a new day and false from then on, until countBonusDay() sets the
// flag again.
bool Player::settleNewDay() {
  return std::exchange(progress_.days.newDayStarted, false);
}

bool Player::settleDefaultTab() {
  return std::exchange(progress_.days.newDayReloadTab, false);
}

void Player::collectEgg(int kind) {
  std::vector<int>& eggs = progress_.days.easterEggs;
  // Removes one egg of that kind; a kind that is no longer hidden changes nothing.
  if (const auto egg = std::ranges::find(eggs, kind); egg != eggs.end()) eggs.erase(egg);
  saveGameData();
}

void Player::strikeOffEggs(const std::function<bool(int kind)>& isPaid) {
  if (std::erase_if(progress_.days.easterEggs, isPaid) > 0) saveGameData();
}

void Player::viewedQuestion() {
  ++progress_.counters.totalQuesViewed;
  requestSave({SavedFile::profile});
}

void Player::endFirstStartup() {
  if (std::exchange(tutorial_.isFirstStartup, false)) requestSave({SavedFile::profile});
}

// Returns whether it had been shown before. Unlike showedWinScreen(), it does not ask for a save
// itself.
bool Player::showedDailyReminder() {
  return std::exchange(progress_.install.hasShownDailyReminderNotification, true);
}

bool Player::showedWinScreen() {
  const bool had = std::exchange(progress_.counters.hasShownWinScreen, true);
  if (!had) requestSave({SavedFile::profile, SavedFile::unlockData});
  return had;
}

bool Player::activatedGallery() {
  const bool had = std::exchange(progress_.counters.hasActivatedGallery, true);
  if (!had) requestSave({SavedFile::profile, SavedFile::unlockData});
  return had;
}

// The file is read against the venue's number of seats, so the seating must be in place first.
void Player::loadFavourites() {
  progress_.counters.favourites =
      vantoro::loadFavourites(context_.jsonHandler, seating.venueSeatTotal());
}

void Player::toggleFavourite(int seat) {
  std::set<int>& favourites = progress_.counters.favourites;
  // erase() returns 0 when the seat was no favourite, and then it becomes one.
  if (favourites.erase(seat) == 0) favourites.insert(seat);
  // Written directly to its own file rather than through requestSave(), so neither a running
  // delivery nor a hold on saving delays it.
  saveFavourites(context_.jsonHandler, favourites, seating.venueSeatTotal());
}

// Returns the count before the change, from which a caller can tell that a threshold has just been
// passed: 9 returned for a new count of 10 means that the tenth seat is new.
int Player::countSeatsFilled(int seatsFilled) {
  const int before = std::exchange(progress_.scores.seatsFilled, seatsFilled);
  if (before != seatsFilled) requestSave({SavedFile::scores});
  return before;
}

void Player::countQuestionOpened() {
  ++progress_.counters.numberOfQuestionsOpened;
  requestSave({SavedFile::profile});
}

void Player::openedQuestionAt(int seat) {
  progress_.counters.lastQuestion = seat;
  requestSave({SavedFile::profile});
}

void Player::usedInstantWin() {
  ++progress_.counters.numOfIWinsUsed;
  requestSave({SavedFile::profile});
}

void Player::clearStreaks() {
  progress_.counters.correctInARow = progress_.counters.wrongInARow = 0;
  requestSave({SavedFile::profile});
}

void Player::pressedAdButton() {
  ++progress_.counters.adButtonPresses;
  requestSave({SavedFile::unlockData});
}

void Player::usedAdNetwork(std::string tag) {
  progress_.counters.lastAdNetwork = std::move(tag);
  requestSave({SavedFile::profile});
}

int Player::showedGifPreview() {
  ++progress_.counters.megacoolPreviewsShown;
  requestSave({SavedFile::profile});
  return progress_.counters.megacoolPreviewsShown;
}

bool Player::takeDueRating(bool disableRatings) {
  // The copy shows whether takeDue() has moved the next prompt. Only then has the profile
  // something new to save.
  const RatingPrompt before = progress_.rating;
  const bool isDue = progress_.rating.takeDue(progress_.scores.seatsFilled, disableRatings);
  if (progress_.rating.nextRateMe != before.nextRateMe) requestSave({SavedFile::profile});
  return isDue;
}

void Player::refuseRating(int nextRateMe) {
  progress_.rating.refuse(nextRateMe);
  requestSave({SavedFile::profile});
}

// Takes one without looking at the stock, so the caller must have made sure that at least one is
// left.
void Player::consumeAskFriend() {
  --consumableData.askFriend;
  ++progress_.counters.numOfAskFriendUsed;
  requestSave({SavedFile::profile});
  energy.save();
  // Sent last, so that listeners find the lower count.
  askFriendConsumed.emit();
}

void Player::grantPowerUps(const PowerUps& powerUps) {
  consumableData.fiftyfifties += powerUps.fiftyfifties;
  consumableData.instantWins += powerUps.instantWins;
  consumableData.askFriend += powerUps.askFriend;
  energy.save();
}

void Player::requestSave(SavedFiles files) {
  // While saving is held, a request for any other file is dropped, not put off: the change stays
  // in memory and needs a new request after the hold. Credits are still saved. Code that must
  // write despite the hold calls markChanged() itself.
  if (isSavingHeld_) files &= energyFiles;
  markChanged(files);
}

// Writes what is marked even in the middle of a delivery, where markChanged() would wait for its
// end. It marks nothing itself.
void Player::saveNow() {
  writeChanged();
}

void Player::markChanged(SavedFiles files) {
  changed_ |= files;
  if (!context_.platform.deliveries.isDelivering()) writeChanged();
}

void Player::writeChanged() {
  // What a write asks for, as the energy account's listeners may, joins the loop.
  if (isWriting_) return;
  isWriting_ = true;
  while (!changed_.empty()) {
    // The set is emptied before the writing starts, so a file marked meanwhile is kept for another
    // round instead of being cleared with this one.
    const SavedFiles files = std::exchange(changed_, {});
    // The credits go first, because a refund must be on the disk before the answer that it belongs
    // to. loadProgress() strikes off a refund whose answer is missing, whereas an answer without
    // its refund could not be told from one that was paid.
    if (files.containsAny(energyFiles)) energy.write();
    writeTables(files & tableFiles);
    if (files.contains(SavedFile::unlockData)) saveUnlockRecord();
  }
  isWriting_ = false;
  // A queued write fails behind the frame, and is seen at the end of a later one.
  retryLater(savedFilesNamed(context_.platform.files.takeFailedWrites()));
}

void Player::writeTables(SavedFiles files) {
  // When the answers fail, the whole set is put off, and the files after them are not touched in
  // this round. A failure of another table does not stop the loop.
  for (const SavedFile file : files) {
    // The other files must never tell of an answer that this one lacks.
    if (!saveTable(file) && file == SavedFile::prevAnswers) return retryLater(files);
  }
}

void Player::retryLater(SavedFiles files) {
  // Files that fail while a retry is pending join it, so one timer serves them all and is not
  // pushed further back by each new failure.
  retrying_ |= files;
  if (retrying_.empty() || retry_.isActive()) return;
  // The old files stay meanwhile; each save replaces a file whole or not at all.
  retry_ = scope_.after(saveRetryDelay, [this] { markChanged(std::exchange(retrying_, {})); });
}

bool Player::saveTable(SavedFile file) {
  JsonHandler& store = context_.jsonHandler;
  const Scores& scores = progress_.scores;
  // For tables whose emptiness is news. Once the last lock has ended, the empty table must replace
  // the old file, or the next start would read the ended locks again.
  constexpr auto evenIfEmpty = JsonHandler::IfEmpty::write;
  switch (file) {
    case SavedFile::prevAnswers: return store.saveData(writeAnswers(prevA), answersFile);
    case SavedFile::prevTimes:
      return store.saveData(writeLockTimes(prevT), lockTimesFile, evenIfEmpty);
    case SavedFile::scores:
      // The order matters: loadScores() reads the money as item 1 and the seats as item 2.
      return store.saveData(Json::array({scores.moneyEarned, scores.seatsFilled}), scoresFile);
    case SavedFile::filledBlocks:
      return store.saveData(writeBlocksFilled(blocksFilled, seating.numBlocks()), blocksFilledFile);
    case SavedFile::filledRows: return store.saveData(writeFilledRows(filledRows), filledRowsFile);
    case SavedFile::friendsHistory:
      return store.saveData(writeFriendsHistory(friendsHistory), friendsHistoryFile);
    case SavedFile::friendsScores:
      return store.saveData(writeFriendsScores(friendsScores), friendsScoresFile);
    case SavedFile::prevScores:
      return store.saveData(writeFriendsScores(prevScores), prevScoresFile);
    case SavedFile::playerHistory:
      return store.saveData(writePlayerHistory(playerHistory), playerHistoryFile);
    case SavedFile::askedSeats:
      return store.saveData(writeAskedSeats(askedSeats), askedSeatsFile, evenIfEmpty);
    case SavedFile::savedChalData:
      return store.saveData(writeSavedChalData(savedChalData), savedChalDataFile);
    case SavedFile::profile: return saveProfile();
    case SavedFile::creditData:
    case SavedFile::consumableData:
    // These three do not pass through here: EnergyAccount::write() writes the credit files and
    // saveUnlockRecord() the unlock record.
    case SavedFile::unlockData: break;
  }
  return false;
}

bool Player::saveProfile() {
  JsonHandler& store = context_.jsonHandler;
  // Starts from the profile on the disk and writes over it, so keys that none of the writers below
  // sets are carried along.
  Json profile = loadProfile(store);
  writeProfile(profile, settings_, tutorial_, progress_, context_.phrases.langInUse());
  energy.writeProfile(profile);
  context_.catList.writeProfile(profile);
  for (const ProfileSection* section : sections_) section->writeProfile(profile);
  if (!store.saveData(profile, profileFile)) return false;
  // Reached after a successful save alone, so a listener may count on the profile having been
  // accepted.
  profileWritten.emit();
  return true;
}

void Player::saveUnlockRecord() {
  // Built afresh from memory, unlike the profile: a key that neither this call nor a section
  // writes is gone from the file afterwards.
  Json unlockData = writeUnlockData(settings_, progress_);
  for (const ProfileSection* section : sections_) section->writeUnlockData(unlockData);
  context_.jsonHandler.saveData(unlockData, unlockDataFile);
}

void Player::addProfileSection(ProfileSection& section) {
  // Just the address is kept, so the section must outlive its use here. One added after
  // restoreProfile() has missed the reading of its keys.
  sections_.push_back(&section);
}

void Player::resetProfileSections(Json& profile, Json& unlockData) {
  for (ProfileSection* section : sections_) section->reset(profile, unlockData);
}

void Player::saveHistoryEvent(HistoryEvent event, std::optional<int> achievementIndex) {
  const auto& titles = context_.catList.ownEntry().in(context_.phrases.langInUse()).achievements;
  if (event.type == HistoryEventType::achievement && !titles.empty()) {
    const std::string* title = titles.find(achievementIndex.value_or(0));
    // An achievement without a title in this edition, or without an index, is neither announced
    // nor kept. Where the edition has no titles at all, the event goes on with the value that the
    // caller gave.
    if (title == nullptr) return;
    event.value = fmt::format("earned the \"{}\" achievement", *title);
    event.id = achievementIndex;
    achievementAnnounced.emit(event.name + ": you " + event.value);
  }

  const auto isSame = [&](const HistoryEvent& kept) {
    // Name, id and time do not count, so the same achievement earned again on another day is still
    // a repeat.
    return kept.type == event.type && kept.value == event.value;
  };
  if (isKeptOnce(event.type) && std::ranges::any_of(playerHistory, isSame)) return;

  // Set here whatever the caller filled in, and before the event is copied, so the history and the
  // listeners get the same time.
  event.time = context_.clock.realNow();
  playerHistory.push_back(event);
  // Goes past requestSave(), so a hold on saving does not lose the event.
  markChanged({SavedFile::playerHistory});
  historyEventAdded.emit(event);
}

// Must run before loadProgress(), which sizes the answers by this seating and looks through the
// grants that the energy account loads here.
void Player::loadHoldings() {
  JsonHandler& store = context_.jsonHandler;
  // The game plays on the shipped layout. Loading the other copy only seeds it for the editor.
  store.loadFile(layoutFile);
  const Json shipped = store.loadFile(layoutFile, Directory::resources);
  for (const auto& [number, block] : shipped.numberedItems()) {
    if (isOldBlock(block)) context_.dprnt("[GAME] - need to resize content ", number);
  }
  if (auto layout = readLayout(shipped)) {
    seating = SeatingPlan(std::move(*layout));
  } else {
    // The seating stays as it was, and loading goes on with it.
    context_.log.missingContent("layout", layoutFile);
  }
  energy.load();
}

void Player::loadProgress() {
  JsonHandler& store = context_.jsonHandler;
  const GameClock& clock = context_.clock;

  // First of all, since the refunds, the locks, the filled rows and the score below are each
  // checked against the answers.
  prevA = readAnswers(store.loadFile(answersFile), seating.venueSeatTotal());
  // A refund goes to the disk just before its answer does; a stop between takes it back.
  energy.dropWaitingGrants([this](const CreditGrant& grant) {
    // Grants without a reward name are left alone. A waiting "refund of seat 12" is struck off
    // when seat 12 has an entry that is not answered right.
    return !grant.reward.empty() && std::ranges::any_of(prevA.numbers(), [&](int seat) {
      return !prevA[seat].isRight() && grant.reward == refundReward(seat);
    });
  });
  prevT = readLockTimes(store.loadFile(lockTimesFile), clock.calendar(), clock.utcSecond());
  // A lock makes sense only beside an answer, so one whose seat has no entry is dropped.
  std::erase_if(prevT, [this](const auto& lock) { return !prevA.has(lock.first); });

  blocksFilled = readBlocksFilled(store.loadFile(blocksFilledFile));
  filledRows = readFilledRows(store.loadFile(filledRowsFile), seating.editPolyTable(), prevA);
  loadScores();

  askedSeats = readAskedSeats(store.loadFile(askedSeatsFile));
  savedChalData = readSavedChalData(store.loadFile(savedChalDataFile));
  // Seats that the present layout does not have would lead nowhere, so they leave the saved
  // challenge.
  std::erase_if(savedChalData.seats, [this](int seat) { return !seating.seatsTable().has(seat); });
  savedChalData.startup = true;
}

// Takes the money from the file but counts the seats from the answers, so a score file that lags
// behind them corrects itself.
void Player::loadScores() {
  Scores& counted = progress_.scores;
  const Json scores = context_.jsonHandler.loadFile(scoresFile);
  readField(scores.item(1), counted.moneyEarned);

  // The venue opens up when its own count passes the end of the starter phase, so the answer that
  // does so is left for it to find.
  const int answered = countRightAnswers(prevA);
  // If the starter phase had 20 seats, 20 right answers beside a saved count of 19 would give 19
  // here, and the venue's own count then makes the step to 20. With 20 saved, the step was made
  // before and 20 stands.
  const bool isOpeningDue = answered == starterSeats && scores.item(2).intOr(0) == answered - 1;
  counted.seatsFilled = isOpeningDue ? answered - 1 : answered;
}

void Player::restoreProfile() {
  const LoginState& login = context_.login;
  JsonHandler& store = context_.jsonHandler;
  Json profile = loadProfile(store);

  // This and the next line come before readProfile(); set after it, they would overwrite the dates
  // that it restores.
  progress_.days.lastWheelDay = today(context_);
  progress_.install.startedPlaying = context_.clock.realNow();
  const Json unlockData = store.loadFile(unlockDataFile);
  readProfile(settings_, tutorial_, progress_, profile, unlockData);
  energy.readProfile(profile);
  context_.catList.readProfile(profile);
  for (ProfileSection* section : sections_) section->readProfile(profile, unlockData);
  // Waits until the profile and the sections are read, so that it sees the limits as restored.
  dropImpossibleValues(progress_, seating);
  ++progress_.install.sessionCount;
  // Must come before the first event below, because loading replaces `playerHistory` and would
  // wipe an event added earlier.
  loadHistories();

  if (!profile["isFirstStartup"].toBool()) {
    // With seats filled it is the profile that was lost, and the player needs no welcome.
    progress_.install.firstEverOpen = tutorial_.isFirstStartup = progress_.scores.seatsFilled == 0;
  }
  // The event is recorded for a new player alone, not for one whose profile was lost while seats
  // were filled.
  if (progress_.install.firstEverOpen) {
    saveHistoryEvent({.name = applicationEventName,
                      .value = context_.phrases.fill("openedVN", context_.unique.fullQuizName),
                      .type = HistoryEventType::firstOpen,
                      .id = 1});
  }
  // Comes after the profile, so the interval is worked out from the restored state and the present
  // number of friends.
  energy.setFriendsMultiplier();
  // Saves the profile as it was read, with this one flag added. The values restored or changed
  // above wait for the next saveProfile().
  if (login.account.hasLoggedIn) store.saveData(profile.set("hasLoggedIn", true), profileFile);
}

// Replaces all five tables with what the files hold, so nothing may be added to them before this
// has run.
void Player::loadHistories() {
  JsonHandler& store = context_.jsonHandler;
  playerHistory = readPlayerHistory(store.loadFile(playerHistoryFile));
  friendsHistory = readFriendsHistory(store.loadFile(friendsHistoryFile));
  friendsScores = readFriendsScores(store.loadFile(friendsScoresFile));
  prevScores = readFriendsScores(store.loadFile(prevScoresFile));
  friendsTimes = readFriendsTimes(store.loadFile(friendsTimesFile));
}

}  // namespace vantoro
