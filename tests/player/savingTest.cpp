/*
 * Checks what a Player keeps through saving, sudden stops, damaged files and a reset. The larger
 * tests let playAWhile fill the files, call reload to build a new player from them, and compare
 * through expectPlayed and expectCountersAgree. The tests of settings, counters and unlocks make
 * one change and expect it on disk with no separate save call. Since reload replaces the Player
 * object, a reference taken before it must not be used afterwards; rig.player() has to be asked
 * again.
 */
#include <gmock/gmock.h>

#include "platform/core/deliveries.hpp"
#include "player/playerRig.hpp"
#include "player/profileSection.hpp"
#include "player/progressReset.hpp"
#include "shared/device/gameClock.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int earlierAnswers = 17;

/// Saves something in every file.
void playAWhile(PlayerRig& rig) {
  Player& player = rig.player();
  for (int seat = 1; seat <= earlierAnswers; ++seat) player.prevA[seat].markRight(2);
  player.prevA[30][3] = Mark::wrong;
  player.prevT[30] = rig.context().clock.utcSecond();
  player.blocksFilled = {.blocks = {1}, .specials = {SpecialAchievement::dCh3}, .dCC = 4};
  player.filledRows[1].filled = true;
  player.askedSeats["AB"] = "B-3";
  player.savedChalData = {.seats = {20, 21}, .row = 2};
  player.friendsHistory = {{.type = HistoryEventType::cameBack, .string = " is back", .lives = -1}};
  // Set by hand to agree with the 17 seats marked right above. Seat 30 holds only a wrong mark and
  // does not count.
  rig.progress().scores.seatsFilled = earlierAnswers;
  player.endFirstStartup();
  player.explained(TutorialFlag::hasExplainedWrong);
  player.setSetting(Setting::canPlayAudio, false);
  player.clearHostSeats();
  player.seatHost(16);
  player.setSeatLimits({0, 0, 52});
  player.unlockBlock(1);
  player.unlockBlock(2);
  player.purchaseImage(3);
  // Takes the full 800 down to the 350 that expectPlayed looks for.
  player.updateCredits(-450);
  player.saveGameData();
  player.saveUnlockData();
}

/// `lost` names a file whose own contents are not expected back.
void expectPlayed(const PlayerRig& rig, std::string_view lost = {}) {
  const Player& player = rig.player();
  // Each file name stands beside a check of its contents, and the check for `lost` may go either
  // way. The last key is no file name, so it can never be excused: what it covers must survive
  // damage to either of the two files that hold it.
  const std::map<std::string_view, bool> isKept{
      {answersFile, player.progress().scores.seatsFilled == earlierAnswers &&
                        player.prevA[30][3] == Mark::wrong},
      {lockTimesFile, player.prevT.contains(30)},
      {blocksFilledFile, player.blocksFilled == BlocksFilled{{1}, {SpecialAchievement::dCh3}, 4}},
      {filledRowsFile, player.filledRows[1].filled && !player.filledRows[2].filled},
      {askedSeatsFile, player.askedSeats == AskedSeats{{"AB", "B-3"}}},
      {savedChalDataFile,
       player.savedChalData == SavedChalData{.seats = {20, 21}, .row = 2, .startup = true}},
      {friendsHistoryFile,
       player.friendsHistory.size() == 1 && player.friendsHistory[0].lives == -1},
      {playerHistoryFile, player.playerHistory.size() == 1},
      {consumableDataFile, rig.credits() == 350},
      {unlockDataFile,
       player.progress().unlocks.pembleSeats == std::vector{16} &&
           player.progress().unlocks.purchasedImages == std::set{3} &&
           player.progress().unlocks.unlockedBlocks == Numbered<bool>{true, true, false}},
      {"what two files hold", !rig.tutorial().isFirstStartup &&
                                  player.progress().tutorial.hasExplainedWrong &&
                                  !player.settings().canPlayAudio},
  };
  for (const auto& [file, kept] : isKept) EXPECT_TRUE(kept || file == lost) << file;
}

// Ties the three records of progress together: right answers, the filled count and the seats left
// per row. With 17 right answers the rows must add up to the venue's total less 17. It compares
// them with each other and not with fixed numbers, so it also holds when the answers themselves
// were lost.
void expectCountersAgree(const PlayerRig& rig) {
  const Player& player = rig.player();
  int seatsLeft = 0;
  for (const FilledRow& row : player.filledRows) seatsLeft += row.seatsRemaining;
  EXPECT_EQ(rig.progress().scores.seatsFilled, countRightAnswers(player.prevA));
  EXPECT_EQ(seatsLeft, player.seating.venueSeatTotal() - rig.progress().scores.seatsFilled);
}

TEST(Saving, AnyOneDamagedFileLosesNothingElse) {
  PlayerRig rig;
  playAWhile(rig);
  std::map<std::string, std::string> saved;
  for (const std::string& file : rig->files.list()) saved[file] = *rig->files.read(file);
  // A round without damage comes first, so that a later failure can be put down to the damage.
  rig.reload();
  expectPlayed(rig);

  // Both texts are valid JSON, one an array and one an object, so whichever shape a file expects,
  // it also meets the other one, along with values of the wrong type and out of range.
  const std::vector<std::string> wrongTypes{
      R"([null, "x", {"value": 1, "type": []}, [[], "y"], -1e300])",
      R"({"1": {}, "99999999": [1], "time": 1e300, "playerCredits": [], "seats": [-4, 9999], "isFirstStartup": {}, "hasExplainedWrong": [], "pembleSeats": 3, "lastWheelDay": "x"})"};
  for (const auto& [file, text] : saved) {
    for (int damage = 0; damage < 4; ++damage) {
      SCOPED_TRACE(file + ", damage " + std::to_string(damage));
      // Every file is put back first, as the previous round left one damaged and its reload may
      // have written others. Just one file is bad at a time.
      for (const auto& [name, good] : saved) ASSERT_TRUE(rig->files.write(name, good));
      // Damage 0 and 1 parse but hold the wrong things; 2 keeps the first half of the text, as a
      // broken write might; 3 is not JSON at all.
      if (damage < 2) {
        rig.store(file, wrongTypes[damage]);
      } else {
        ASSERT_TRUE(
            rig->files.write(file, damage == 2 ? text.substr(0, text.size() / 2) : "\xff\x01{["));
      }
      rig.reload();
      expectPlayed(rig, file);
      expectCountersAgree(rig);
    }
  }
}

TEST(Saving, StoppedAtAnyFileOperationEveryEarlierAnswerStands) {
  constexpr int seat = earlierAnswers + 1;
  bool wasCutShort = true;
  // Allows 0, then 1, then 2 file operations, so the stop falls once at each point of the save. A
  // round that uses its whole allowance counts as cut short, even if the save just fitted. If the
  // save takes 6 operations, rounds 0 to 6 count as cut short and round 7, with one to spare, is
  // the last.
  for (int operations = 0; wasCutShort; ++operations) {
    SCOPED_TRACE(operations);
    PlayerRig rig;
    playAWhile(rig);
    const int before = rig.fileOperationCount();
    rig.limitFileOperations(operations);
    rig.player().prevA[seat].markRight(1);
    ++rig.progress().scores.seatsFilled;
    ++rig.progress().counters.correctInARow;
    rig.player().updateCredits(80, true);
    rig.player().saveGameData();
    // Worked out before the reload, so that it measures the save alone.
    wasCutShort = rig.fileOperationCount() - before == operations;

    rig.reload();
    expectCountersAgree(rig);
    const bool isAnswered = rig.player().prevA[seat].isRight();
    EXPECT_TRUE(isAnswered || wasCutShort);
    // The filled count must follow the answer that was kept: 18 with it, 17 without. The run of
    // right answers may lag behind the answers but must not get ahead of them.
    EXPECT_EQ(rig.progress().scores.seatsFilled, earlierAnswers + isAnswered);
    EXPECT_LE(rig.progress().counters.correctInARow, isAnswered);
    // The grant may be kept or lost whatever became of the answer, but nothing between the two
    // balances is allowed.
    EXPECT_THAT(rig.credits(), testing::AnyOf(350, 430));
  }
}

TEST(Saving, EmptiedTablesStayEmptyAndOtherWritersKeysSurvive) {
  PlayerRig rig;
  // The rig loaded its player before this text was stored, so these keys last only if saving keeps
  // what is already in the file.
  rig.store(profileFile,
            R"({"shouldShowLogin": false, "dailyBonusDay": 3, "gamethrivePushToken": "t"})");
  playAWhile(rig);
  // An emptied table has to be written as empty. If saving passed it over, the old entries would
  // come back on the next load.
  rig.player().prevT.clear();
  rig.player().askedSeats.clear();
  rig.player().saveGameData();
  rig.reload();
  EXPECT_THAT(rig.player().prevT, IsEmpty());
  EXPECT_THAT(rig.player().askedSeats, IsEmpty());

  const Json profile = rig.stored(profileFile);
  EXPECT_EQ(profile["shouldShowLogin"], Json(false));
  EXPECT_EQ(profile["dailyBonusDay"], Json(3));
  EXPECT_EQ(profile["gamethrivePushToken"], Json("t"));
  EXPECT_EQ(profile["userID"], Json(0));
  EXPECT_EQ(rig.stored(scoresFile), Json::array({0, earlierAnswers}));

  const int operations = rig.fileOperationCount();
  rig.player().holdSaving(true);
  rig.player().prevA[40].markRight(1);
  rig.player().clearHostSeats();
  rig.player().saveGameData();
  rig.player().saveUnlockData();
  EXPECT_EQ(rig.fileOperationCount(), operations);
}

TEST(Saving, ARequestWritesOnlyTheFilesItNames) {
  PlayerRig rig;
  playAWhile(rig);
  Player& player = rig.player();
  player.prevT.clear();
  player.askedSeats.clear();
  player.consumableData.instantWins = 7;
  player.requestSave({SavedFile::prevTimes, SavedFile::consumableData});
  rig.reload();
  EXPECT_THAT(rig.player().prevT, IsEmpty());
  // The table was cleared in memory too, but its file was not named, so the old entry returns.
  EXPECT_EQ(rig.player().askedSeats.size(), 1);
  EXPECT_EQ(rig.player().consumableData.instantWins, 7);

  rig.player().holdSaving(true);
  rig.player().prevA[40].markRight(1);
  rig.player().consumableData.instantWins = 8;
  // Holding stops the answers but not the consumable data, even when one request names both.
  rig.player().requestSave({SavedFile::prevAnswers, SavedFile::consumableData});
  rig.reload();
  EXPECT_FALSE(rig.player().prevA[40].isRight());
  EXPECT_EQ(rig.player().consumableData.instantWins, 8);
}

TEST(Saving, WhatADeliveryAsksForIsWrittenOnceAtItsEndInOrder) {
  PlayerRig rig;
  playAWhile(rig);
  Player& player = rig.player();
  std::vector<std::string> written;
  // Records the name of each file operation and lets it go ahead. The hook stays in place for the
  // whole test, so `written` is cleared before each stage.
  rig->files.permit = [&](const FileOperation& operation) {
    written.emplace_back(operation.name);
    return true;
  };
  {
    const auto frame = rig->deliveries.open();
    player.prevA[40].markRight(1);
    player.saveGameData();
    player.seatHost(40);
    player.updateCredits(-100);
    player.saveHistoryEvent({.value = "left", .type = HistoryEventType::endedSession});
    player.setSetting(Setting::canPlayAudio, true);
    player.saveGameData();
    EXPECT_THAT(written, IsEmpty());
  }
  // The order is that of the files, not of the calls: the credits changed after the answer, yet
  // are written first. Two calls of saveGameData write each file once, and files whose contents
  // did not change, such as the lock times, are not written.
  EXPECT_THAT(written, ElementsAre(consumableDataFile, answersFile, playerHistoryFile, profileFile,
                                   unlockDataFile));

  written.clear();
  player.askedSeats.clear();
  player.requestSave({SavedFile::askedSeats});
  EXPECT_THAT(written, ElementsAre(askedSeatsFile)) << "outside a delivery, at once";

  written.clear();
  {
    const auto frame = rig->deliveries.open();
    player.prevA[41].markRight(1);
    player.updateCredits(-100);
    // The hold begins after the changes but before the delivery ends, so the answer is held back
    // and the credits still go out.
    player.holdSaving(true);
    player.saveGameData();
    player.saveUnlockData();
    player.energy.save();
  }
  EXPECT_THAT(written, ElementsAre(consumableDataFile)) << "held";
}

/// Keeps one number of its own in the profile and the unlock record.
struct CountingSection : ProfileSection {
  // The profile comes first, the unlock record stands in when the profile has no number, and with
  // neither the current count stays.
  void readProfile(Json& profile, const Json& unlockData) override {
    count = profile["sectionCount"].intOr(unlockData["sectionCount"].intOr(count));
  }
  void writeProfile(Json& profile) const override { profile.set("sectionCount", count); }
  void writeUnlockData(Json& unlockData) const override { unlockData.set("sectionCount", count); }
  void reset(Json& /*profile*/, Json& /*unlockData*/) override { count = 0; }

  int count = 1;
};

TEST(Saving, AProfileSectionIsSavedAndRestoredWithTheProfile) {
  PlayerRig rig;
  CountingSection section;
  rig.player().addProfileSection(section);
  section.count = 5;
  rig.player().saveGameData();
  rig.player().saveUnlockData();
  EXPECT_EQ(rig.stored(profileFile)["sectionCount"], Json(5));
  EXPECT_EQ(rig.stored(unlockDataFile)["sectionCount"], Json(5));

  CountingSection restored;
  Player again(rig.context(), rig.services().playerSettings(), rig.services().tutorialState());
  // The section is added before anything is read, in the order PlayerRig::load uses. Its count
  // starts at 1, so the 5 can only have come from the files.
  again.addProfileSection(restored);
  again.loadHoldings();
  again.loadProgress();
  again.restoreProfile();
  EXPECT_EQ(restored.count, 5);
  resetProgress(rig.context(), again, false);
  EXPECT_EQ(restored.count, 0);
}

TEST(Loading, RepairsOlderFiles) {
  PlayerRig rig({.utcOffset = 2h});
  // Seat 2 holds text in place of marks and becomes untried. Seat 3 has a mark written as a
  // string, which counts like the number, giving two wrong marks.
  rig.store(answersFile, R"([[0, 1, 0, 0], "null", [-1, 0, "-1"]])");
  rig.store(filledRowsFile, R"([{"filled": true, "seatsRemaining": 0}])");
  // A local 9:30 with an offset of 2h becomes 7:30 UTC, and seconds may be given as text. The
  // entry that is no time is dropped, and one in the future is brought back to the present second.
  rig.store(
      lockTimesFile,
      R"({"2": {"year": 2025, "month": 3, "day": 5, "hour": 9, "min": 30}, "3": "X", "4": "1700000000", "5": 4000000000})");
  rig.reload();

  const Player& player = rig.player();
  EXPECT_EQ(player.prevA.size(), player.seating.venueSeatTotal());
  EXPECT_FALSE(player.prevA[2].isTried());
  EXPECT_EQ(player.prevA[3].count(Mark::wrong), 2);
  // The row stays filled, but its stored count of 0 gives way to counts made afresh from the
  // answers.
  EXPECT_EQ(player.filledRows[1], (FilledRow{true, 4, 3}));
  EXPECT_EQ(player.prevT, (SeatLockTimes{{2, fromUtcDate({2025, 3, 5, 7, 30})},
                                         {4, fromEpochSeconds(1'700'000'000)},
                                         {5, rig.context().clock.utcSecond()}}));
  expectCountersAgree(rig);
}

TEST(Loading, RestoresALoginThatFailedOnlyAFewTimes) {
  // After 2 failures the login and its friends come back; after 4 both are dropped, while the
  // linked accounts stay either way. The save and second reload show that the outcome is also what
  // gets written.
  for (const int failures : {2, 4}) {
    PlayerRig rig;
    rig.store(profileFile,
              fmt::format(R"({{"returnAfterFail": {}, "isFirstStartup": false, "facebookID": 12,
        "vnDevID": "00000000000000000000000000000000", "currentlyActiveQuestion": 37,
        "quizFriendsTable": {{"1": {{"id": "5", "name": "Ada"}}, "playersStr": ",9"}},
        "linkedSocials": [["gamecenter", "g", "Me", false]]}})",
                          failures));
    rig.reload();
    rig.player().saveGameData();
    rig.reload();

    const LoginState& login = rig.login();
    const bool isLoggedIn = failures == 2;
    EXPECT_EQ(rig.stored(profileFile)["hasLoggedIn"], Json(isLoggedIn));
    EXPECT_EQ(login.social.facebookID, isLoggedIn ? "12" : "");
    // Only the entry with an id counts as a friend; `playersStr` in the same table does not.
    EXPECT_EQ(login.social.quizFriendsTable.size(), isLoggedIn ? 1U : 0U);
    EXPECT_THAT(login.account.linkedSocials,
                ElementsAre(LinkedSocial{UserType::gamecenter, "g", "Me"}));
    EXPECT_NE(rig.player().progress().install.deviceid, std::string(32, '0'));
    // The open question is its flow's to keep, and the player's saves leave it alone.
    EXPECT_EQ(rig.stored(profileFile)["currentlyActiveQuestion"], Json(37));
    EXPECT_EQ(rig.player().progress().install.sessionCount, 2);
  }
}

TEST(History, AnAchievementIsAnnouncedEachTimeButKeptOnce) {
  PlayerRig rig;
  std::vector<std::string> lines;
  rig.scope().listen(rig.player().achievementAnnounced,
                     [&](const std::string& line) { lines.push_back(line); });
  // Achievement 3 is announced twice but kept once, and 999 is neither announced nor kept. With
  // the first opening and three ended sessions that makes 1 + 1 + 3 = 5 events.
  for (const int index : {3, 3, 999}) {
    rig.player().saveHistoryEvent({.name = "Bravo", .type = HistoryEventType::achievement}, index);
    rig.player().saveHistoryEvent({.value = "left", .type = HistoryEventType::endedSession});
  }
  EXPECT_THAT(lines,
              testing::AllOf(testing::SizeIs(2),
                             testing::Each(testing::StartsWith("Bravo: you earned the \""))));

  const std::vector<HistoryEvent> history = readPlayerHistory(rig.stored(playerHistoryFile));
  EXPECT_EQ(history, rig.player().playerHistory);
  ASSERT_EQ(history.size(), 5U);
  EXPECT_EQ(history[0].type, HistoryEventType::firstOpen);
  EXPECT_EQ(history[1].id, 3);
}

TEST(Reset, ClearsProgressInMemoryAndOnDiskButKeepsSettings) {
  PlayerRig rig;
  rig.player().consumableData.instantWins = 9;
  playAWhile(rig);
  resetProgress(rig.context(), rig.player(), false);
  // The first pass looks at the player in memory and the second at one loaded from disk. The
  // reference is taken inside the loop because the reload between the passes replaces the player.
  for (int start = 0; start < 2; ++start, rig.reload()) {
    const Player& player = rig.player();
    EXPECT_GE(player.prevA.size(), player.seating.venueSeatTotal());
    EXPECT_EQ(rig.progress().scores.seatsFilled, 0);
    expectCountersAgree(rig);
    EXPECT_THAT(player.playerHistory, IsEmpty());
    EXPECT_THAT(rig.player().progress().unlocks.pembleSeats, IsEmpty());
    EXPECT_EQ(player.blocksFilled, BlocksFilled());
    EXPECT_TRUE(rig.tutorial().isFirstStartup);
    EXPECT_FALSE(player.progress().tutorial.hasExplainedWrong);
    EXPECT_FALSE(player.settings().canPlayAudio);
    EXPECT_EQ(rig.credits(), 800);
    // Set before playAWhile, so it was saved along with the rest. The credits return to 800, but
    // the instant wins are left alone.
    EXPECT_EQ(player.consumableData.instantWins, 9);
  }
}

// A reward that the last run promised before it stopped is given once; after a reset the same row
// is filled afresh, and pays again.
TEST(Reset, ForgetsWhatTheLastRunPromised) {
  PlayerRig rig;
  // The third value names what the credits were promised for, and wasPromisedEarlier looks it up
  // by that name.
  rig.store(consumableDataFile, R"({"creditsWaiting": [[40, true, "row 1"]]})");
  rig.reload();
  EXPECT_TRUE(rig.player().energy.wasPromisedEarlier("row 1"));
  resetProgress(rig.context(), rig.player(), false);
  EXPECT_FALSE(rig.player().energy.wasPromisedEarlier("row 1"));
}

TEST(Reset, OnlyAProfileOfAVeryOldVersionIsMigrated) {
  PlayerRig rig;
  EXPECT_FALSE(checkPreviousVersion(rig.context()).needsMigration);
  rig.store(profileFile, R"({"isFirstStartup": false})");
  // What the record of the last version holds; none when it is missing.
  const std::pair<std::optional<std::string>, bool> records[] = {
      {R"({"version": "0.1.57"})", true},
      {R"({"version": "0.1.58"})", false},
      {R"({"version": "0.1.6"})", false},
      {R"({"version": ""})", false},
      {R"({"version": "0.1.5)", false},
      {"", false},
      {std::nullopt, false}};
  // Each check leaves the current version in the record, so every round has to set the record up
  // again. 0.1.6 is not taken as older than 0.1.58, and a record that is cut off, empty or missing
  // never asks for a migration.
  for (const auto& [record, isDue] : records) {
    if (record) {
      ASSERT_TRUE(rig->files.write("prevVersion.json", *record));
    } else {
      rig->files.remove("prevVersion.json");
    }
    EXPECT_EQ(checkPreviousVersion(rig.context()).needsMigration, isDue)
        << record.value_or("missing");
  }
  EXPECT_EQ(rig.stored("prevVersion.json")["version"], Json("2.00.09"));

  rig.player().saveGameData();
  rig->files.remove("prevVersion.json");
  EXPECT_FALSE(checkPreviousVersion(rig.context()).needsMigration);
}

TEST(Settings, ASwitchReachesBothFilesThatHoldIt) {
  PlayerRig rig;
  rig.player().setSetting(Setting::canVibrate, true);
  EXPECT_EQ(rig.stored(profileFile)["canVibrate"], Json(true));
  EXPECT_EQ(rig.stored(unlockDataFile)["canVibrate"], Json(true));
  rig.reload();
  EXPECT_TRUE(rig.player().settings().canVibrate);
}

TEST(Counters, AOnceOnlyMarkReachesBothFilesThatHoldIt) {
  const std::vector<std::tuple<const char*, bool (Player::*)(), bool Counters::*>> cases{
      {"hasShownWinScreen", &Player::showedWinScreen, &Counters::hasShownWinScreen},
      {"hasActivatedGallery", &Player::activatedGallery, &Counters::hasActivatedGallery},
  };
  for (const auto& [key, mark, field] : cases) {
    PlayerRig rig;
    // The call returns whether the mark was already set, so the first gives false and the second
    // true. The inner brackets are needed because a call binds tighter than `.*`.
    EXPECT_FALSE((rig.player().*mark)()) << key;
    EXPECT_TRUE((rig.player().*mark)()) << key;
    EXPECT_EQ(rig.stored(profileFile)[key], Json(true)) << key;
    EXPECT_EQ(rig.stored(unlockDataFile)[key], Json(true)) << key;
    rig.reload();
    EXPECT_TRUE(rig.player().progress().counters.*field) << key;
  }
}

TEST(Unlocks, EachChangeReachesTheUnlockRecord) {
  using Check = bool (*)(const UnlockRecord&);
  // The lambdas capture nothing, which is what lets them convert to the plain function pointers in
  // the tuple.
  const std::vector<std::tuple<const char*, void (*)(Player&), Check>> cases{
      {"limits",
       [](Player& p) {
         p.setSeatLimits({0, 10, 52});
       },
       [](const UnlockRecord& u) { return u.seatLimit(3) == 52 && u.unlockedBlocks.size() == 3; }},
      {"unlock", [](Player& p) { p.unlockBlock(2); },
       [](const UnlockRecord& u) { return u.isUnlocked(2) && u.seatLimit(2) == 0; }},
      {"host", [](Player& p) { p.seatHost(16); },
       [](const UnlockRecord& u) { return u.pembleSeats == std::vector{16}; }},
      {"free energy", [](Player& p) { p.giveFreeZB(); },
       [](const UnlockRecord& u) { return u.hasGivenFreeZB; }},
      {"picture", [](Player& p) { p.purchaseImage(3); },
       [](const UnlockRecord& u) { return u.purchasedImages == std::set{3}; }},
      {"no host",
       [](Player& p) {
         // A host is seated first, so that the empty list after the reload shows the clearing was
         // saved.
         p.seatHost(16);
         p.clearHostSeats();
       },
       [](const UnlockRecord& u) { return u.pembleSeats.empty(); }},
  };
  for (const auto& [name, change, isKept] : cases) {
    PlayerRig rig;
    change(rig.player());
    rig.reload();
    EXPECT_TRUE(isKept(rig.player().progress().unlocks)) << name;
  }
}

}  // namespace
}  // namespace vantoro
