/*
 * Checks how a day's challenge is picked from a small plan of two blocks. The choice reads the
 * filled seats and open blocks through callbacks into the fixture, so a test changes those fields
 * and simply chooses again. Odd days try a row first and even days a patch; each falls back on the
 * other, then on scattered seats, and at last on no challenge.
 */
#include "progression/challenges/challengeChoice.hpp"

#include <gmock/gmock.h>

#include <set>

#include "platform/core/random.hpp"
#include "seating/seatingPlan.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr int oddDay = 1;
constexpr int evenDay = 2;

/// Seats 1 to 11 are block 1, in rows of 5 and 6; 12 to 22 are block 2, in rows of 6 and 5.
class ChallengeChoice : public testing::Test {
protected:
  std::optional<ChosenChallenge> choose(int day) {
    return chooseChallenge({plan, [this](int seat) { return filled.contains(seat); },
                            [this](int block) { return block <= openBlocks; }, patterns},
                           day, random);
  }
  BlockChallengePattern patch(int first, int second) const {
    return {plan.seat(first).blockNumber, {plan.seat(first).name, plan.seat(second).name}};
  }

  SeatingPlan plan{Layout{BlockLayout{.rowSeats = {5, 6}, .section = "A"},
                          BlockLayout{.rowSeats = {6, 5}, .section = "B"}}};
  ChallengePatterns patterns{patch(1, 2), patch(18, 19)};
  std::set<int> filled;
  int openBlocks = 2;
  Random random{1};
};

TEST_F(ChallengeChoice, TheDayDecidesBetweenARowAndAPatch) {
  // With block 2 closed, seats 6 to 11 are the only open row of six.
  openBlocks = 1;
  EXPECT_EQ(choose(oddDay)->kind, ChallengeKind::row);
  EXPECT_THAT(choose(oddDay)->seats, ElementsAre(6, 7, 8, 9, 10, 11));
  EXPECT_EQ(choose(evenDay)->kind, ChallengeKind::block);

  filled = {11};
  EXPECT_EQ(choose(oddDay)->kind, ChallengeKind::block);
}

TEST_F(ChallengeChoice, APatchComesOnlyFromTheEmptiestBlock) {
  EXPECT_THAT(choose(evenDay)->seats, ElementsAre(1, 2)) << "a tie goes to the first";
  filled = {3};
  EXPECT_THAT(choose(evenDay)->seats, ElementsAre(18, 19));

  // Block 2 is still the emptier, with 10 free seats against 9. Seat 18 spoils its first patch and
  // the other names a seat that isn't in the plan. Seats 1 and 2 are free, but block 1 is not
  // considered.
  filled = {3, 4, 18};
  patterns.push_back({2, {plan.seat(20).name, "Z-99"}});
  EXPECT_EQ(choose(evenDay)->kind, ChallengeKind::row) << "block 2 has no whole patch left";
}

TEST_F(ChallengeChoice, FallsBackOnScatteredSeatsAndThenOnNothing) {
  patterns.clear();
  // One filled seat in each row of six rules out both rows.
  filled = {6, 12};
  const std::vector<int> seats = choose(oddDay)->seats;
  // A set drops duplicates, so a size of 8 proves eight different seats.
  EXPECT_EQ(std::set(seats.begin(), seats.end()).size(), 8);

  openBlocks = 1;
  filled = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(choose(oddDay)->kind, ChallengeKind::random);
  EXPECT_THAT(choose(oddDay)->seats, UnorderedElementsAre(9, 10, 11));

  filled.insert({9, 10, 11});
  EXPECT_FALSE(choose(oddDay));
}

}  // namespace
}  // namespace vantoro
