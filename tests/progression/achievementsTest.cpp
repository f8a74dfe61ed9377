/*
 * Drives the achievement rules directly, with no screen play, and records what they signal. A
 * checker loads a saved game, builds the rules on that player and gathers three signals into
 * lists: newly earned, reported, and credits due. The tests set counters or rows, call one check
 * and compare the lists, which pile up until they are cleared. What has been earned lives in the
 * player's tables and not in the lists, so clearing the lists lets nothing be earned again.
 */
#include "progression/achievements/achievements.hpp"

#include <gmock/gmock.h>

#include "questions/questions.hpp"
#include "shared/catalogue/edition.hpp"
#include "support/savedGame.hpp"
#include "venue/venue.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Achievement numbers are reckoned from this: blocks + 1 is 19, and 2 * blocks is 36, the highest
// number expected here.
constexpr int blocks = 18;

/// The rules by themselves, on a real player's tables.
struct Checker {
  // The player's tables are loaded before the rules are built on them. The listeners keep the
  // address of this object, so it has to stay where it was made.
  Checker() {
    loadSavedGame(game, {});
    game.player().loadHoldings();
    game.player().loadProgress();
    rules.emplace(game.context(), game.player());
    game.scope().listen(rules->announced, [this](int index) { earned.push_back(index); });
    game.scope().listen(rules->reported, [this](int index) { reported.push_back(index); });
    game.scope().listen(rules->rewardDue,
                        [this](int credits, const std::string&) { paid.push_back(credits); });
  }
  void forget() { earned = reported = paid = {}; }

  // Declared before the rules, so it is destroyed after them; they are built on its context and
  // player.
  GameDriver game;
  std::optional<Achievements> rules;
  std::vector<int> earned;
  std::vector<int> reported;
  std::vector<int> paid;
};

// Runs each case twice. The first run must earn the whole list, and the second must earn nothing
// yet report the same list again.
TEST(Achievements, EachIsEarnedOnceAtItsThresholdAndReportedEveryTime) {
  Checker check;
  Counters& counters = check.game.progress().counters;
  Achievements& rules = *check.rules;
  const auto streaks = [&](int right, int wrong) {
    // The numbers are captured by value because they are parameters that end with the outer call,
    // while this function runs later, from the table.
    return [&, right, wrong] {
      counters.correctInARow = right;
      counters.wrongInARow = wrong;
      rules.checkCorrectWrongInRow();
    };
  };
  const auto hints = [&](int asks, int wins) {
    return [&, asks, wins] {
      counters.numOfAskFriendUsed = asks;
      counters.numOfIWinsUsed = wins;
      rules.checkHintUsage();
    };
  };
  // The pairs sit on either side of the thresholds: 24 wrong answers in a row bring two
  // achievements and 25 bring three, while five uses of a hint bring nothing and six bring one.
  const std::pair<std::function<void()>, std::vector<int>> cases[]{
      {streaks(2, 2), {}},
      {streaks(10, 0), {20, 21}},
      {streaks(25, 0), {20, 21, 22}},
      {streaks(0, 24), {23, 24}},
      {streaks(0, 25), {23, 24, 25}},
      {[&] { rules.checkFastAnswers(2.5); }, {}},
      {[&] { rules.checkFastAnswers(1.5); }, {26}},
      {[&] { rules.checkFastAnswers(1.2); }, {26, 27}},
      {hints(6, 5), {28}},
      {hints(5, 6), {29}},
      {[&] {
         rules.checkPeople({true, false});
       },
       {}},
      {[&] {
         rules.checkPeople({true, true});
       },
       {36}},
  };
  for (const auto& [run, achievements] : cases) {
    // Wipes what earlier cases earned. Without it the streak of 25 would earn only 22, since 20
    // and 21 came with the streak of 10.
    check.game.player().blocksFilled = {};
    check.forget();
    run();
    EXPECT_THAT(check.earned, ElementsAreArray(achievements));
    check.forget();
    run();
    EXPECT_THAT(check.earned, IsEmpty());
    EXPECT_THAT(check.reported, ElementsAreArray(achievements));
  }
}

TEST(Achievements, ChallengesCatchUpOnMissedOnesAndSkipThoseTheEditionDropped) {
  Checker check;
  // The count is set straight to 24, so a single call has several achievements to catch up on, yet
  // just one payment of 500 falls due.
  check.game.player().blocksFilled.dCC = 24;
  check.rules->checkChallenges(ChallengeKind::row);
  EXPECT_THAT(check.earned, ElementsAre(30, 31, 32, 33));
  EXPECT_THAT(check.paid, ElementsAre(500));

  check.forget();
  check.rules->checkChallenges(ChallengeKind::random);
  EXPECT_THAT(check.reported, ElementsAre(32, 35));

  check.forget();
  Numbered<std::string>& ids = check.game.edition().AchievementIDs;
  // Makes sure that entry 22 exists before it is overwritten. The same streak of 25 gave 20, 21
  // and 22 above, and now stops at 21.
  ids.padTo(2 * blocks);
  ids[22] = "REMOVED_25_Correct";
  check.game.progress().counters.correctInARow = 25;
  check.rules->checkCorrectWrongInRow();
  EXPECT_THAT(check.reported, ElementsAre(20, 21));
}

TEST(Achievements, ANewlyFilledBlockEarnsTheWheelUnlessItEndsTheGame) {
  Checker check;
  check.game.modules().questions->questionPopup().markAnsweredRight(
      check.game.player().seating.seat(7));
  EXPECT_TRUE(check.rules->checkBlocksFilled({4, 1}, {4, 2}));
  EXPECT_THAT(check.game.player().progress().unlocks.pembleSeats, ElementsAre(7));
  EXPECT_EQ(check.game.player().playerHistory.back().id, 1);
  EXPECT_FALSE(check.rules->checkBlocksFilled({4, 1}, {4, 2}));

  // This call does earn something new, 2 and 19, but returns false because the game is over and no
  // wheel is due.
  check.game.progress().scores.seatsFilled = 6;
  EXPECT_FALSE(check.rules->checkBlocksFilled({4, 2}, {4, 2}));
  EXPECT_THAT(check.earned, ElementsAre(1, 2, blocks + 1));
  EXPECT_THAT(check.reported, ElementsAre(1, 1, 1, 2, blocks + 1));
}

TEST(Achievements, ARowIsPaidOnceAndTheFirstByTheHost) {
  Checker check;
  FilledRows& rows = check.game.player().filledRows;
  check.game.player().explained(TutorialFlag::hasExplainedFillRow, false);
  check.game.player().setSetting(Setting::isUsingTutorials, true);
  // The first two rows are full, as no seats remain in them, and the third lacks one seat. At 10
  // credits a seat the 12 seats make the 120 kept for the host to pay, and the 5 seats make the 50
  // paid at once. The second check adds nothing.
  rows = {{.totalSeats = 12}, {.totalSeats = 5}, {.totalSeats = 7, .seatsRemaining = 1}};
  check.rules->checkRowsFilled();
  check.rules->checkRowsFilled();
  EXPECT_EQ(check.game.player().energy.state().rowRewardSize, 120);

  // A row that the server's copy brings full pays nothing, nor has the host speak of it.
  rows[3].seatsRemaining = 0;
  // Cleared again so that a speech by the host would show up as a set flag. Had the third row
  // counted as newly filled, its 7 seats would have changed the 120 to 70.
  check.game.player().explained(TutorialFlag::hasExplainedFillRow, false);
  check.game.modules().venue->reloadForServer();
  check.rules->checkRowsFilled();
  EXPECT_TRUE(rows[3].filled);
  EXPECT_THAT(check.paid, ElementsAre(50));
  EXPECT_EQ(check.game.player().energy.state().rowRewardSize, 120);
  EXPECT_FALSE(check.game.player().progress().tutorial.hasExplainedFillRow);
}

}  // namespace
}  // namespace vantoro
