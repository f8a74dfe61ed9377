/*
 * Checks the arithmetic behind the score board without a running game: how old and new rows become
 * a count, which rows are drawn, how they are ordered and how names are cut. A count is built from
 * the previous and the latest rows, is told through setDrawn which of them have a place on the
 * board, and is then stepped until it is done. The small builders below supply rows and a log-in.
 */
#include <gmock/gmock.h>

#include "screens/scores/scoreBoard.hpp"
#include "shared/state/loginState.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;

ScoreRow row(std::string id, int total, Numbered<int> scores = {}) {
  return {.total = total, .id = std::move(id), .scores = std::move(scores)};
}

LoginState withFriends(std::vector<std::string> friends) {
  // The player has two ids, 77 on the server and 900 on the social network, and rows may arrive
  // under either.
  LoginState login;
  login.account.userID = "77";
  login.social.facebookID = "900";
  login.social.firstName = "Ada";
  for (std::string& id : friends) {
    login.social.quizFriendsTable.push_back({.id = std::move(id), .name = "Friend"});
  }
  return login;
}

/// Counts to the end, and tells how many steps it took.
int countToTheEnd(ScoreCountUp& count) {
  int steps = 0;
  // The limit makes a count that never ends fail a comparison with 1000 instead of hanging the
  // run.
  while (!count.isDone() && steps < 1000) {
    count.step();
    ++steps;
  }
  return steps;
}

TEST(ScoreCountUp, CountsEachRiseOneUnitAStepWithOneEditionAtATime) {
  // A total up by 5, with 3 in the second edition and 2 in the fifth.
  ScoreCountUp count({row("900", 10, {1, 0, 4, 4, 1})}, {row("900", 15, {1, 3, 4, 4, 3})});
  count.setDrawn(chooseBoardRows(count.shown(), withFriends({"901"})));
  std::vector<std::optional<int>> editions;
  while (!count.isDone()) {
    for (const auto& tick : count.step()) editions.push_back(tick.serverid);
  }
  // Edition 2 goes from 0 to 3 and edition 5 from 1 to 3, so three ticks are followed by two,
  // which together make the total's rise of 5.
  EXPECT_THAT(editions, ElementsAre(2, 2, 2, 5, 5));
  EXPECT_EQ(count.shownTotal(0), 15);
  EXPECT_EQ(count.shownScore(0, 2), 3);
  EXPECT_EQ(count.shownScore(0, 5), 3);
}

TEST(ScoreCountUp, AFallShowsAtOnceAndANewcomerJoinsWithNothingToCount) {
  ScoreCountUp count({row("900", 10, {4}), row("901", 20)},
                     {row("900", 7, {2}), row("901", 21), row("902", 30)});
  EXPECT_TRUE(count.hasNewPlayer());
  count.setDrawn(chooseBoardRows(count.shown(), withFriends({"901", "902"})));
  EXPECT_EQ(count.shownTotal(0), 7);
  EXPECT_EQ(count.shownScore(0, 1), 2);
  EXPECT_EQ(count.shownTotal(2), 30) << "The newcomer shows its scores at once.";
  // Only 901 has a rise to count, from 20 to 21; the fall of 900 and the newcomer 902 take no
  // steps.
  EXPECT_EQ(countToTheEnd(count), 1);
  EXPECT_EQ(count.shownTotal(1), 21);
}

TEST(ScoreCountUp, EntriesWithoutARowAreDroppedSoTheCountEnds) {
  struct Case {
    const char* what;
    LoginState login;
    std::vector<ScoreRow> previous;
    std::vector<ScoreRow> latest;
    int drawn;
  };
  LoginState alone = withFriends({});  // Drawn under the social id, matched by the server id.
  std::vector<ScoreRow> crowd;
  std::vector<std::string> friends;
  for (int index = 0; index < 120; ++index) {
    friends.push_back(std::to_string(1000 + index));
    crowd.push_back(row(friends.back(), 5));
  }
  std::vector<ScoreRow> risen = crowd;
  for (ScoreRow& each : risen) each.total = 6;
  const Case cases[] = {
      {"a stranger",
       withFriends({"901"}),
       {row("900", 1), row("555", 1)},
       {row("900", 3), row("555", 9)},
       1},
      {"the player alone, under the social id", alone, {row("77", 1)}, {row("77", 4)}, 1},
      {"rows past the hundredth", withFriends(friends), crowd, risen, 100},
  };
  for (const Case& each : cases) {
    ScoreCountUp count(each.previous, each.latest);
    count.setDrawn(chooseBoardRows(count.shown(), each.login));
    EXPECT_EQ(static_cast<int>(count.drawn().size()), each.drawn) << each.what;
    // A hundred rows that each rise by one stay under ten steps only because they count side by
    // side, not one after another.
    EXPECT_LT(countToTheEnd(count), 10) << each.what;
  }
  ScoreCountUp own({row("77", 1)}, {row("77", 4)});
  own.setDrawn(chooseBoardRows(own.shown(), alone));
  EXPECT_EQ(own.drawn()[0].shownID, "900");
  countToTheEnd(own);
  EXPECT_EQ(own.shownTotal(0), 4) << "The player's own row counts up.";
}

TEST(ScoreCountUp, OrdersByTotalThenByIdAsANumber) {
  ScoreCountUp count({}, {row("10", 5), row("9", 5), row("11", 8)});
  count.setDrawn(chooseBoardRows(count.shown(), withFriends({"9", "10", "11"})));
  // Drawn in list order: 10, 9, 11.
  EXPECT_THAT(count.order(), ElementsAre(2, 1, 0));
}

TEST(ScoreBoard, NamesAreCutAtACharacterBoundary) {
  EXPECT_EQ(shortenName("Alexandrina"), "Alexandrin...");
  EXPECT_EQ(shortenName("Alexandria"), "Alexandria");
  // The tenth byte is the second of "ë".
  EXPECT_EQ(shortenName("Maximiliaë"), "Maximilia...");
  // Four single bytes and three letters of two bytes fill the ten exactly, so nothing more is
  // taken off.
  EXPECT_EQ(shortenName("Chloëëëëëë"), "Chloëëë...");
}

TEST(ScoreBoard, TheOfflineRowFillsTheOwnEditionsColumn) {
  const ScoreRow fenwarra = offlineRow(37, 1);
  EXPECT_EQ(fenwarra.total, 37);
  EXPECT_EQ(fenwarra.scores[1], 37);
  EXPECT_EQ(fenwarra.scores[5], 0);
  EXPECT_EQ(offlineRow(37, 5).scores[5], 37);
}

}  // namespace
}  // namespace vantoro
