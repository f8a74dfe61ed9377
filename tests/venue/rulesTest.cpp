/*
 * Checks the rules of the venue on plain values, without starting the game. One group covers host
 * popups: whether one opens, waits or is dropped, and how the waiting ones are queued. Another
 * covers block unlocks, where setUnlockLimits sets the thresholds, runUnlockPass compares them
 * with the filled seats, takeStoredUnlock hands out the blocks that wait and unlock completes one.
 * These tests share a fixture with a small layout of four blocks. The last group covers the people
 * in the seats: how a look is chosen and how long a blink lasts.
 */
#include <gmock/gmock.h>

#include "platform/core/random.hpp"
#include "player/playerRig.hpp"
#include "seating/seatingPlan.hpp"
#include "shared/state/showingGate.hpp"
#include "venue/crowd/breathing.hpp"
#include "venue/rules/blockUnlocks.hpp"
#include "venue/rules/storedPopups.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;

TEST(HostPopupRules, OpenWaitOrDrop) {
  using enum InfoPopupKind;
  const PopupConditions start{.totalQuestions = 360};
  const PopupConditions busy{.totalQuestions = 360, .isScreenFree = false};
  const PopupConditions playing{.seatsFilled = 1, .totalQuestions = 360, .isCountingDown = true};
  const PopupConditions won{.seatsFilled = 360, .totalQuestions = 360};
  // The same conditions can lead to different fates, so the kind matters: on a busy screen
  // welcome1 is dropped while firstQuestion waits. The other rows vary the progress: hint1 opens
  // with one seat filled and is dropped with none.
  const std::vector<std::tuple<InfoPopupKind, PopupConditions, PopupFate>> cases{
      {welcome1, start, PopupFate::open},      {welcome1, busy, PopupFate::drop},
      {firstQuestion, busy, PopupFate::queue}, {firstQuestion, playing, PopupFate::drop},
      {hint1, playing, PopupFate::open},       {hint1, start, PopupFate::drop},
      {dailyBonus, playing, PopupFate::open},  {dailyBonus, won, PopupFate::drop},
      {gameWin, won, PopupFate::open},
  };
  for (const auto& [kind, conditions, fate] : cases) {
    EXPECT_EQ(decidePopup(kind, conditions), fate) << toText(kind);
  }
}

TEST(HostPopupRules, OneOfAKindWaitsAndMayGoBackOnceTaken) {
  StoredPopups queue;
  EXPECT_TRUE(queue.add({.cat = InfoPopupKind::fillFirstRow}));
  EXPECT_FALSE(queue.add({.cat = InfoPopupKind::fillFirstRow}));
  EXPECT_TRUE(queue.add({.cat = InfoPopupKind::firstQuestion}));
  // Taking an entry frees its kind, so the same popup can go straight back. A queue that
  // remembered kinds already taken would refuse it.
  EXPECT_TRUE(queue.add(*queue.takeFirst()));

  // Of the two kinds waiting, firstQuestion counts as an introduction and goes. The fillFirstRow
  // entry has to survive.
  EXPECT_TRUE(queue.dropIntroductions());
  EXPECT_EQ(queue.takeFirst()->cat, InfoPopupKind::fillFirstRow);
  EXPECT_TRUE(queue.empty());
}

class BlockUnlocksTest : public testing::Test {
protected:
  BlockUnlocksTest() {
    for (const int seats : {40, 30, 50, 60}) layout.append({.rowSeats = {seats}});
    unlocks.setUnlockLimits(layout);
  }

  const Numbered<int>& limits() const { return rig.player().progress().unlocks.unlockedSeatLimits; }

  Layout layout;
  PlayerRig rig;
  ShowingGate showing;
  // Declared last because it is built from showing and rig, and members are initialised in the
  // order of their declaration.
  BlockUnlocks unlocks{showing, rig.player()};
};

TEST_F(BlockUnlocksTest, LaterBlocksWaitToBeTakenOnceEach) {
  // Block 1 is open from the start and block 2 takes 10 seats. The later limits match three
  // quarters of the seats in the blocks before: 70 seats give 52.5, cut to 52, and 120 give 90.
  EXPECT_THAT(limits(), ElementsAre(0, 10, 52, 90));
  rig.progress().scores.seatsFilled = 90;
  EXPECT_TRUE(unlocks.runUnlockPass().openedSecondBlock);
  EXPECT_FALSE(unlocks.runUnlockPass().openedSecondBlock);
  // With 90 seats filled, block 3 is past its limit of 52. It can be played already, but does not
  // count as unlocked until it is taken.
  EXPECT_TRUE(unlocks.isPlayable(3));
  EXPECT_FALSE(unlocks.isUnlocked(3));

  EXPECT_EQ(unlocks.takeStoredUnlock(), 3);
  unlocks.runUnlockPass();  // An entry during the flight to the block.
  unlocks.unlock(3);
  // The pass made between taking block 3 and unlocking it must not store it a second time, or 3
  // would come out here again instead of 4.
  EXPECT_EQ(unlocks.takeStoredUnlock(), 4);
  EXPECT_EQ(unlocks.takeStoredUnlock(), std::nullopt);

  unlocks.setUnlockLimits(layout);
  // Setting the limits anew leaves the unlocked block 3 at 0. Block 4 was handed out but not
  // unlocked, so it stays at 90.
  EXPECT_THAT(limits(), ElementsAre(0, 10, 0, 90));
}

TEST_F(BlockUnlocksTest, AMergeUnlocksWithoutPopups) {
  // Exactly the limit of block 3, so reaching a limit is enough and it need not be passed.
  rig.progress().scores.seatsFilled = 52;
  unlocks.runUnlockPass(/*bypassUnlockPopups=*/true);
  EXPECT_THAT(limits(), ElementsAre(0, 0, 0, 90));
  EXPECT_EQ(unlocks.takeStoredUnlock(), std::nullopt);
}

TEST(People, EachBlockLacksItsOwnPair) {
  EXPECT_EQ(excludedKinds(1), std::pair(3, 4));
  EXPECT_EQ(excludedKinds(7), std::pair(9, 11));
  EXPECT_EQ(excludedKinds(15), std::pair(3, 5));
}

TEST(People, ASeatAlwaysGetsTheSamePersonUnlikeItsNeighbours) {
  const std::vector neighbours{5, 6, 7, 8};
  for (int number = 1; number <= 100; ++number) {
    // Block 1 leaves out kinds 3 and 4, and the neighbours take 5 to 8. Kinds 1 and 2 must not
    // come up with these arguments either, which leaves 9 to 17.
    const SeatRecord seat{.number = number, .blockNumber = 1};
    const PersonLook look = choosePerson(seat, neighbours, 17, true);
    EXPECT_THAT(look.kind, testing::AllOf(testing::Ge(9), testing::Le(17)));
    EXPECT_EQ(look, choosePerson(seat, neighbours, 17, true));
  }
  // With nobody else to choose from, the excluded kinds must do.
  EXPECT_LE(choosePerson({.number = 1, .blockNumber = 1}, neighbours, 4, true).kind, 4);
}

TEST(People, ABlinkLastsAQuarterOfASecond) {
  Random random(1);
  Blink blink(random);
  // The step on which advance first returns true is not added to the open time, so a wait of 3 s
  // counts as 2990 ms. That step belongs to the shut time, which therefore starts at 10 ms.
  Milliseconds open{};
  while (!blink.advance(10ms, random)) open += 10ms;
  Milliseconds shut = 10ms;
  while (blink.advance(10ms, random)) shut += 10ms;
  EXPECT_THAT(open.count(), testing::AllOf(testing::Ge(2990), testing::Le(10000)));
  EXPECT_EQ(shut, 250ms);
}

}  // namespace
}  // namespace vantoro
