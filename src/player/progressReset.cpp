/*
 * Judges the saves by the version that wrote them, and puts progress back to its start in memory
 * and on disk. The check replaces the record that it reads, so its answer has to be kept from the
 * first call. Reset and full removal share one list of progress files. A reset then edits the
 * profile and the unlock record in place, while a removal deletes both.
 */
#include "player/progressReset.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "platform/files/files.hpp"
#include "platform/json/json.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "player/profile.hpp"
#include "seating/challengePatterns.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/storage/jsonHandler.hpp"

namespace vantoro {
namespace {

constexpr const char* previousVersionFile = "prevVersion.json";
constexpr std::string_view oldestUsableVersion = "0.1.58";
/// Two editions saved their camera in another scale before this version.
constexpr std::string_view rescaledCameraVersion = "1.00.12";

/// A version that can be read is digits and the dots between them, as "0.1.58"; the rest tells
/// nothing of the saves' age.
std::optional<std::string> readVersion(const Json& value) {
  std::string text = value.stringOr();
  // The empty test comes first because front() needs a character. "0.1.58" passes; ".5" and "1.2b"
  // give no version.
  const bool isVersion = !text.empty() && text.front() != '.' &&
                         text.find_first_not_of("0123456789.") == std::string::npos;
  return isVersion ? std::optional(std::move(text)) : std::nullopt;
}

// Leaves out the profile, the unlock record and the credit files, which hold things that a reset
// keeps.
void removeProgressFiles(Files& files) {
  for (const char* file :
       {playerHistoryFile, friendsHistoryFile, friendsScoresFile, friendsTimesFile, askedSeatsFile,
        savedChalDataFile, scoresFile, blocksFilledFile, filledRowsFile, lockTimesFile,
        challengePatternsFile, answersFile}) {
    files.remove(file);
  }
}

// The answers are rebuilt first, since the rows are recounted from them.
void clearTables(Player& player) {
  player.prevA = readAnswers({}, player.seating.venueSeatTotal());
  player.prevT.clear();
  player.blocksFilled = {};
  player.filledRows.clear();
  recountRows(player.filledRows, player.seating.editPolyTable(), player.prevA);
  player.askedSeats.clear();
  player.savedChalData = {};
  player.playerHistory.clear();
  player.friendsHistory.clear();
  player.friendsScores.clear();
  player.friendsTimes.clear();
}

// Raises each count to a new player's and never lowers one: were the fresh count 5, a holding of 3
// would become 5 and one of 8 would stay.
void topUpHoldings(ConsumableData& holdings) {
  const ConsumableData fresh;
  for (const auto count : {&ConsumableData::playerCredits, &ConsumableData::askFriend,
                           &ConsumableData::fiftyfifties, &ConsumableData::instantWins}) {
    holdings.*count = std::max(holdings.*count, fresh.*count);
  }
}

}  // namespace

PreviousVersion checkPreviousVersion(Context& context) {
  JsonHandler& store = context.jsonHandler;
  const Json profile = loadProfile(store);
  std::optional<std::string> previous = readVersion(profile[profileVersionKey]);
  if (!previous) previous = readVersion(store.loadFile(previousVersionFile)["version"]);

  // Written only after the old version has been read, since this overwrites the fallback record.
  store.saveData(Json::object({{"version", context.config.versionNumber}}), previousVersionFile);
  return {
      // Progress is wiped only for a version known to be too old, never for a record that was lost.
      .needsMigration = profile.has("isFirstStartup") && !profile.has(profileVersionKey) &&
                        previous && *previous < oldestUsableVersion,
      .shouldFixContentScaling =
          (context.unique.is(EditionKey::zimra) || context.unique.is(EditionKey::kestova)) &&
          previous && *previous < rescaledCameraVersion,
  };
}

void resetProgress(Context& context, Player& player, bool isMigration) {
  JsonHandler& store = context.jsonHandler;
  // A migration runs before the loader, so without this the top-up would compare against unloaded
  // holdings and the save below would store the result.
  if (isMigration) player.loadHoldings();

  removeProgressFiles(context.platform.files);
  clearTables(player);
  player.energy.forgetPromises();
  player.progress_.scores = {};

  // Both documents are read from disk, changed by the records and then the sections, and saved
  // once, so keys that neither touches survive.
  Json profile = loadProfile(store);
  Json unlockData = store.loadFile(unlockDataFile);
  resetProfile(player.settings_, player.tutorial_, player.progress_, profile, unlockData);
  player.resetProfileSections(profile, unlockData);
  if (isMigration) {
    profile.set("hasLoggedIn", false).set("authenticated", false);
    for (const char* key : {"returnAfterFail", "facebookToken", "facebookExpiration"})
      profile.erase(key);
  }
  store.saveData(unlockData, unlockDataFile);
  store.saveData(profile, profileFile);

  topUpHoldings(player.consumableData);
  player.energy.save();
  // Emitted last, so that listeners find the topped-up holdings.
  player.energy.balanceRestated.emit();
}

void removeSavedFiles(Context& context) {
  Files& files = context.platform.files;
  removeProgressFiles(files);
  for (const char* file :
       {creditDataFile, consumableDataFile, layoutFile, unlockDataFile, profileFile,
        previousVersionFile, "questions.json", "vnTime.json", "catListDownload.json"}) {
    files.remove(file);
  }
  // Only the current language's question file goes.
  files.remove(fmt::format("questionsData_{}.json", toText(context.phrases.langInUse())));
}

}  // namespace vantoro
