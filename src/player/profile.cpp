/*
 * Carries the player's settings, tutorial state and progress between memory and two JSON
 * documents, the profile and the unlock record. Groups of fields are listed once, in templates
 * that hand each key with its member to a callable, so that a reader, a writer or the reset's
 * clearing lambda can walk the same list. Some fields stand in both documents, and the order in
 * which readProfile goes through the two decides whose copy holds. Only loadProfile goes to the
 * store; the rest works on documents in memory, which the caller has to save.
 */
#include "player/profile.hpp"

#include <algorithm>
#include <array>

#include "player/progress.hpp"
#include "player/tables/profileFields.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/playerSettings.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "shared/util/identifiers.hpp"

namespace vantoro {
namespace {

/// Ids that many devices would share: fillers, and the digests of texts that stand for no id.
constexpr std::array<std::string_view, 9> invalidDeviceIDs{
    "00000000000000000000000000000000", "ffffffffffffffffffffffffffffffff",
    "d41d8cd98f00b204e9800998ecf8427e", "cfcd208495d565ef66e7dff9f98764da",
    "37a6259cc0c1dae299a7866489dff0bd", "852438d026c018c4307b916406f98c62",
    "ad921d60486366258809553a3db49a4a", "abcdefghijklmnopqrstuvwxyzABCDEF",
    "0123456789ABCDEFGHIJKLabcdefghij"};

/// Check-ins that may fail in a row before the player counts as logged out.
constexpr int mostFailedCheckIns = 3;

/// In both files; the profile's copy holds. A reset clears them.
void tutorialFlags(auto& flags, auto& counters, auto field) {
  // The texts are the keys of the saved files: a renamed member must keep its old key, or the
  // value that players have saved is no longer found.
  field("hasExplainedQP1", flags.hasExplainedQP1);
  field("hasExplainedQP2", flags.hasExplainedQP2);
  field("hasExplainedQP3", flags.hasExplainedQP3);
  field("hasExplainedFirstQuestion", flags.hasExplainedFirstQuestion);
  field("hasExplainedHint1", flags.hasExplainedHint1);
  field("hasExplainedHint2", flags.hasExplainedHint2);
  field("hasExplainedGetZB", flags.hasExplainedGetZB);
  field("hasSeenGetZB", flags.hasSeenGetZB);
  field("hasExplainedFillRow", flags.hasExplainedFillRow);
  field("hasExplainedFillBlock", flags.hasExplainedFillBlock);
  field("hasExplainedDailyBonus", flags.hasExplainedDailyBonus);
  field("hasExplainedWrong", flags.hasExplainedWrong);
  field("hasExplainedWrong2", flags.hasExplainedWrong2);
  field("hasExplainedTimeOut", flags.hasExplainedTimeOut);
  field("hasExplainedUnder15s", flags.hasExplainedUnder15s);
  field("hasShownWinScreen", counters.hasShownWinScreen);
}

/// In both files; the profile's copy holds.
void settingFields(auto& settings, auto field) {
  field("isUsingNotifications", settings.isUsingNotifications);
  field("isAllowingLocalNotifications", settings.isAllowingLocalNotifications);
  field("canPlayAudio", settings.canPlayAudio);
  field("canVibrate", settings.canVibrate);
}

/// In both files; the unlock record's copy holds.
void unlockCopyFields(auto& counters, auto& settings, auto& flags, auto field) {
  field("isUsingTutorials", settings.isUsingTutorials);
  field("hasActivatedGallery", counters.hasActivatedGallery);
  field("hasExplainedUnlockBlock", flags.hasExplainedUnlockBlock);
}

/// In the unlock record alone.
void unlockFields(auto& unlocks, auto field) {
  field("unlockedSeatLimits", unlocks.unlockedSeatLimits);
  field("unlockedBlocks", unlocks.unlockedBlocks);
  field("pembleSeats", unlocks.pembleSeats);
  field("hasGivenFreeZB", unlocks.hasGivenFreeZB);
}

/// In the profile alone, and set by a reset.
void playFields(auto& tutorial, auto& counters, auto& flags, auto& days, auto field) {
  field("isFirstStartup", tutorial.isFirstStartup);
  field("hasExplainedScores", flags.hasExplainedScores);
  field("correctInARow", counters.correctInARow);
  field("wrongInARow", counters.wrongInARow);
  field("newDayCount", days.newDayCount);
}

/// The days of play, in the profile alone.
void dayFields(auto& days, auto field) {
  // A reset passes over these; of the days it sets newDayCount alone, which is why that one is
  // listed in playFields.
  field("lastWheelDay", days.lastWheelDay);
  field("easterEggs", days.easterEggs);
  field("eggDayCount", days.eggDayCount);
  field("defaultTab", days.defaultTab);
}

// In the profile alone, and kept through a reset, blindTutorialReached included although it is a
// tutorial flag.
void counterFields(auto& counters, auto& rating, auto& flags, auto field) {
  field("totalQuesViewed", counters.totalQuesViewed);
  field("numberOfQuestionsOpened", counters.numberOfQuestionsOpened);
  field("numOfAskFriendUsed", counters.numOfAskFriendUsed);
  field("numOfIWinsUsed", counters.numOfIWinsUsed);
  field("lastQuestion", counters.lastQuestion);
  field("lastQuestionState", counters.lastQuestionState);
  field("blindTutorialReached", flags.blindTutorialReached);
  field("refusedRateMe", rating.refusedRateMe);
  field("nextRateMe", rating.nextRateMe);
  field("lastAdNetwork", counters.lastAdNetwork);
  field("megacoolPreviewsShown", counters.megacoolPreviewsShown);
}

// In the profile alone. They belong to the install and not to the progress, so a reset keeps them.
void installFields(auto& install, auto field) {
  field("hasShownDailyReminderNotification", install.hasShownDailyReminderNotification);
  field("sessionCount", install.sessionCount);
  field("startedPlaying", install.startedPlaying);
  // The key differs from the member's name; readDeviceIds looks up the same key.
  field("vnDevID", install.deviceid);
  field("googleCID", install.googleCID);
}

/// What a reset changes in the profile.
void writeProgress(Json& profile, const PlayerSettings& settings, const TutorialState& tutorial,
                   const Progress& progress) {
  const TutorialFlags& flags = progress.tutorial;
  const FieldWriter write{profile};
  tutorialFlags(flags, progress.counters, write);
  unlockCopyFields(progress.counters, settings, flags, write);
  playFields(tutorial, progress.counters, flags, progress.days, write);
  profile.set(profileVersionKey, GameConfig().versionNumber);
}

/// What a reset changes in the unlock record.
void writeUnlocks(Json& unlockData, const PlayerSettings& settings, const Progress& progress) {
  const FieldWriter write{unlockData};
  tutorialFlags(progress.tutorial, progress.counters, write);
  unlockCopyFields(progress.counters, settings, progress.tutorial, write);
  unlockFields(progress.unlocks, write);
}

// Replaces ids that cannot tell this device from others. Call it after installFields has read the
// profile, since it judges the id already in `install`. The new ids are in memory only until the
// profile is written.
void readDeviceIds(InstallRecord& install, const Json& profile) {
  if (!profile["vnDevID"].isString() ||
      std::ranges::count(invalidDeviceIDs, install.deviceid) > 0) {
    install.deviceid = newDeviceID();
  }
  // Reached by an empty id in the profile, which is a string and so passes the test above, and by
  // a new id that came out empty.
  if (install.deviceid.empty()) install.deviceid = unknownDevice;
  if (install.googleCID.empty()) install.googleCID = newGuid();
}

}  // namespace

// Gives an object whatever the file holds, so that callers can look up and set keys without a test
// of their own.
Json loadProfile(JsonHandler& store) {
  Json profile = store.loadFile(profileFile);
  // Without the move, the conditional expression would copy the whole document.
  return profile.isObject() ? std::move(profile) : Json::object();
}

// The flag alone is enough, whatever the count of failures. Without it, 1 to 3 failures still
// count as logged in, while 0 or 4 do not.
bool isLoggedIn(const Json& profile) {
  const int failures = profile["returnAfterFail"].intOr(0);
  return profile["hasLoggedIn"].boolOr(false) || (failures >= 1 && failures <= mostFailedCheckIns);
}

void readProfile(PlayerSettings& settings, TutorialState& tutorial, Progress& progress,
                 const Json& profile, const Json& unlockData) {
  TutorialFlags& flags = progress.tutorial;
  const FieldReader fromProfile{profile};
  const FieldReader fromUnlockData{unlockData};
  // The later read overwrites the earlier one, so the profile goes last here. With canVibrate
  // false in the unlock record and true in the profile, the player ends up with true.
  for (const FieldReader& read : {fromUnlockData, fromProfile}) {
    tutorialFlags(flags, progress.counters, read);
    settingFields(settings, read);
  }
  // The other way round, so that the unlock record has the last word on these fields and on
  // adButtonPresses.
  for (const FieldReader& read : {fromProfile, fromUnlockData}) {
    unlockCopyFields(progress.counters, settings, flags, read);
    read("adButtonPresses", progress.counters.adButtonPresses);
  }
  unlockFields(progress.unlocks, fromUnlockData);
  fromUnlockData("purchasedImages", progress.unlocks.purchasedImages);

  playFields(tutorial, progress.counters, flags, progress.days, fromProfile);
  dayFields(progress.days, fromProfile);
  counterFields(progress.counters, progress.rating, flags, fromProfile);
  installFields(progress.install, fromProfile);
  readDeviceIds(progress.install, profile);
}

// Sets keys in the document it is given and removes none, so what others keep there, such as the
// login keys that isLoggedIn reads, stays as it was.
void writeProfile(Json& profile, const PlayerSettings& settings, const TutorialState& tutorial,
                  const Progress& progress, Language language) {
  const TutorialFlags& flags = progress.tutorial;
  const FieldWriter write{profile};
  writeProgress(profile, settings, tutorial, progress);
  settingFields(settings, write);
  counterFields(progress.counters, progress.rating, flags, write);
  dayFields(progress.days, write);
  installFields(progress.install, write);
  write("adButtonPresses", progress.counters.adButtonPresses);
  write("lang", toText(language));

  // At 0 the key is not written, and whatever the document holds under it stays.
  if (progress.days.dailyBonusDay > 0) write("dailyBonusDay", progress.days.dailyBonusDay);
}

// Builds the record from nothing, unlike writeProfile: a field that is not written here is gone
// from the file at the next save.
Json writeUnlockData(const PlayerSettings& settings, const Progress& progress) {
  Json unlockData;
  const FieldWriter write{unlockData};
  writeUnlocks(unlockData, settings, progress);
  settingFields(settings, write);
  write("adButtonPresses", progress.counters.adButtonPresses);
  write("purchasedImages", progress.unlocks.purchasedImages);
  return unlockData;
}

// Clears the progress in memory first and then copies it into both documents, so that the three
// agree. Settings such as canPlayAudio, the counters of counterFields, purchasedImages and
// adButtonPresses are not touched, in memory or in the documents.
void resetProfile(PlayerSettings& settings, TutorialState& tutorial, Progress& progress,
                  Json& profile, Json& unlockData) {
  TutorialFlags& flags = progress.tutorial;
  // Gives each member its type's empty value: false for a flag, 0 for a number. The key is not
  // needed.
  const auto clear = [](const char*, auto& field) { field = {}; };
  tutorialFlags(flags, progress.counters, clear);
  unlockCopyFields(progress.counters, settings, flags, clear);
  unlockFields(progress.unlocks, clear);
  // Has to come after the clearing, which has just turned isUsingTutorials off with the other
  // fields of its group.
  tutorial.isFirstStartup = settings.isUsingTutorials = true;
  flags.hasExplainedScores = false;
  progress.counters.correctInARow = progress.counters.wrongInARow = 0;
  progress.days.newDayCount = 1;

  writeProgress(profile, settings, tutorial, progress);
  writeUnlocks(unlockData, settings, progress);
}

}  // namespace vantoro
