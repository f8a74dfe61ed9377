/*
 * Pins down how seats are numbered and placed, how a saved layout is read, how many filled seats
 * open a block, and which patches of seats serve as challenges. The cases build on a square block
 * whose rows they vary. Rows, seats and blocks count from 1, whereas corners and the list of
 * patterns count from 0.
 */
#include <gmock/gmock.h>

#include "platform/json/json.hpp"
#include "seating/challengePatterns.hpp"
#include "seating/seatingPlan.hpp"
#include "seating/unlockLimits.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;

/// A block that is 400 units square.
BlockLayout block(std::string section, Numbered<int> rowSeats, Vec2 topLeft = {}) {
  return {.corners = {topLeft, topLeft + Vec2(0, 400), topLeft + Vec2(400, 400),
                      topLeft + Vec2(400, 0)},
          .rowSeats = std::move(rowSeats),
          .section = std::move(section)};
}

TEST(SeatingPlanTest, NumbersSeatsUpwardsAndLabelsThemDownwards) {
  const SeatingPlan plan({block("A", {10, 10}), block("C", {4, 5, 6})});
  EXPECT_EQ(plan.seat(21).name, "C-15");
  EXPECT_EQ(plan.seat(35).name, "C-1");
  EXPECT_EQ(plan.seat(35).overallRowNumber, 5);
  // Labels count back through the 15 seats of C, so C-9 is its seventh seat: four in row 1, then
  // the third of row 2.
  EXPECT_EQ(plan.find("C-9"), plan.find(2, 2, 3));
  EXPECT_EQ(plan.find("C-9")->point, Vec2(200, 200));
  EXPECT_EQ(plan.find(2, 1, 5), nullptr);
  EXPECT_EQ(plan.find(3, 1, 1), nullptr);
}

TEST(SeatingPlanTest, ALoneRowOrSeatSitsAtTheStart) {
  EXPECT_EQ(block("A", {3}).seatPoint(1, 3), Vec2(400, 0));
  EXPECT_EQ(block("A", {3, 1}).seatPoint(2, 1), Vec2(0, 400));
}

TEST(SeatingPlanTest, HitsTheEarlierBlockAndTheNearerSeat) {
  const SeatingPlan plan({block("A", {3, 3}), block("B", {3, 3}, {500, 0})});
  EXPECT_EQ(plan.blockAt({460, 100}, 100), 1);
  EXPECT_EQ(plan.blockAt({460, 100}, 50), 2);
  EXPECT_EQ(plan.blockAt({460, 100}, 10), std::nullopt);
  // The seats lie at x 0, 200 and 400. The point is 110 from the first and 90 from the second, so
  // the wide box finds seat 2, while a box 100 wide reaches only 50 to either side.
  EXPECT_EQ(plan.seatAt(1, {110, 0}, {300, 100}), &plan.seat(2));
  EXPECT_EQ(plan.seatAt(1, {110, 0}, {100, 100}), nullptr);
}

TEST(LayoutFileTest, ScalesAnOldBlockOnceAndRefusesABrokenOne) {
  Json row = writeLayout({block("A", {2, 3})}).item(1);
  const auto farCorner = [&] { return readLayout(Json::array({row})).value()[1].corners[2]; };
  EXPECT_EQ(farCorner(), Vec2(400, 400));
  row.set("configWidth", 1600);
  EXPECT_EQ(farCorner(), Vec2(400, 400));
  row.erase("configWidth");
  EXPECT_EQ(farCorner(), Vec2(1600, 1984));

  for (const char* key : {"corners", "rowSeats"}) {
    EXPECT_FALSE(readLayout(Json::array({row, Json(row).set(key, Json::array({0}))}))) << key;
  }
}

TEST(UnlockLimitsTest, FollowTheSeatsOfTheBlocksBefore) {
  const Layout layout{block("A", {40}), block("B", {30}), block("C", {25, 25}), block("D", {6})};
  EXPECT_THAT(unlockLimits(layout), ElementsAre(0, 10, 52, 90));
  EXPECT_EQ(playableSeats(layout, 9), 40);
  // Reaching B's limit of 10 counts the whole venue, 40 + 30 + 50 + 6, and not just the 70 seats
  // of A and B.
  EXPECT_EQ(playableSeats(layout, 10), 126);
}

TEST(ChallengePatternsTest, ListsEveryPatchAndPrunesThoseWithAFilledSeat) {
  auto patterns = defineBlockChallenges({block("C", {5, 5, 5, 5, 5}), block("D", {5, 3, 5})});
  // C holds nine patches of 3 by 3 and eight of 2 by 4. The middle row of D has three seats, which
  // leaves room for a single 3 by 3 patch.
  ASSERT_EQ(patterns.size(), 9U + 1U + 8U);
  EXPECT_THAT(patterns[0].seats,
              ElementsAre("C-25", "C-24", "C-23", "C-20", "C-19", "C-18", "C-15", "C-14", "C-13"));
  EXPECT_EQ(patterns[9].block, 2);
  EXPECT_THAT(patterns[10].seats,
              ElementsAre("C-25", "C-24", "C-23", "C-22", "C-20", "C-19", "C-18", "C-17"));
  EXPECT_EQ(readChallengePatterns(writeChallengePatterns(patterns)), patterns);

  // C-13 is the centre of C, so its nine square patches all go, and so do the four 2 by 4 patches
  // that include the third row.
  pruneBlockChallenges(patterns, [](const std::string& name) { return name == "C-13"; });
  EXPECT_EQ(patterns.size(), 1U + 4U);
}

}  // namespace
}  // namespace vantoro
