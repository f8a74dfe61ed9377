/*
 * Plays the prize wheel in a whole game and checks that the player gets exactly what the pointer
 * shows. A test notes the holdings, opens and spins the wheel, reads the promised total from the
 * picture on screen and compares it with the holdings once the wheel has been left. Because the
 * promise is read from the drawing and not from the wheel's own result, a picture and a payment
 * that disagree make the test fail.
 */
#include <set>

#include "progression/rewardsGame.hpp"
#include "shared/state/backKey.hpp"
#include "shared/state/showingGate.hpp"
#include "support/remoteDriver.hpp"

namespace vantoro {
namespace {

/// Credits, instant wins and fifty-fifties.
using Holdings = std::array<int, 3>;

// Counts credits still waiting in cans as if they were held, so the total is the same before and
// after they are collected.
Holdings holdings(const RewardsGame& game) {
  const ConsumableData& held = game.player().consumableData;
  return {held.playerCredits + game.progression().bonusItem.outstandingCredits(), held.instantWins,
          held.fiftyfifties};
}

/// What the picture under the pointer promises on top of `before`.
Holdings promised(const RewardsGame& game, Holdings before) {
  // Each can is worth 50 credits, so ZBx4 promises 200 and ZBx10 promises 500.
  const std::map<std::string, Holdings> prizes{{"YouLose", {0, 0, 0}},   {"ZBx4", {200, 0, 0}},
                                               {"ZBx6", {300, 0, 0}},    {"ZBx8", {400, 0, 0}},
                                               {"ZBx10", {500, 0, 0}},   {"IwinX2", {0, 2, 0}},
                                               {"HintHintX4", {0, 0, 4}}};
  const double hubY = game.find("wheelDisc")->localToContent().y;
  const double hubX = game.find("wheelDisc")->localToContent().x;
  for (const auto& [name, prize] : prizes) {
    for (const auto& wedge : game.findAll("UI_Wheel_Wedge_" + name)) {
      const Vec2 middle = wedge->localToContent();
      // The pointer is to the right of the hub, so the winning wedge has its middle on that side
      // and within 20 units of the hub's height.
      if (middle.x < hubX || std::abs(middle.y - hubY) > 20) continue;
      return {before[0] + prize[0], before[1] + prize[1], before[2] + prize[2]};
    }
  }
  ADD_FAILURE() << "no wedge is under the pointer";
  return {};
}

void openWheel(RewardsGame& game) {
  game.progression().wheel.createWheel();
  ASSERT_TRUE(game.waitFor("UI_Wheel_Frame"));
}

/// With a straight swipe past the hub, as a finger would: downwards turns it clockwise.
void spin(RewardsGame& game, Milliseconds swipeTime = 200ms, bool isClockwise = true) {
  const Vec2 hub = game.find("wheelDisc")->localToContent();
  const Vec2 swipe{0, isClockwise ? 500 : -500};
  game.drag(hub + Vec2{800, 0} - swipe, hub + Vec2{800, 0} + swipe, swipeTime);
  ASSERT_TRUE(game.waitFor("wheelResult"));
}

TEST(Wheel, PaysTheWedgeUnderThePointerOnceHoweverItIsLeft) {
  RewardsGame game({.seatsFilled = 12});
  std::set<std::pair<int, bool>> seen;
  for (int round = 0; round < 32; ++round) {
    const Holdings before = holdings(game);
    openWheel(game);
    // The swipe grows by half a frame each round, from 6 frames to 21.5, to vary the landing.
    // Direction changes every two rounds and quitting every round, so both ways of leaving meet
    // both directions.
    spin(game, 6 * frameDuration + round * frameDuration / 2, round % 4 < 2);
    const Holdings expected = promised(game, before);
    const bool quits = round % 2 == 0;
    seen.emplace(expected[0] > before[0], quits);
    if (quits) {
      game.restart();
      ASSERT_TRUE(waitForVenue(game));
    } else {
      // Its close button or the screen beside it; what follows in the slide-out does nothing.
      game.run(1s);
      const Ref<DisplayObject> cross = game.find("cross");
      ASSERT_TRUE(cross) << "the result has a close button";
      std::array taps{cross->localToContent(), game.besidePanel()};
      if (round % 4 == 3) std::swap(taps[0], taps[1]);
      for (const Vec2 tap : taps) game.tap(tap);
      game.context().backKey.press();
      game.run(1s);
    }
    ASSERT_EQ(holdings(game), expected) << round;
    ASSERT_FALSE(game.context().showing.wheelExists() || game.progression().wheel.wheelIsShowing())
        << round;
    // Pays out the cans left over from this round before the next one starts.
    game.progression().creditOutstanding();
  }
  // The four pairs are cans or another prize, each with quitting or closing; fewer would mean that
  // a case was never met.
  EXPECT_EQ(seen.size(), 4) << "cans and other prizes, each both taken and quit on";
  EXPECT_EQ(game.fakes.analytics.count("wheelSpun"), 32);
}

/// The words that say how to turn it, whole on the screen.
testing::AssertionResult showsSpinHint(const RewardsGame& game, const char* phrase) {
  const Ref<DisplayObject> hint = game.find("spinHint");
  if (!hint || !game.shows(game.context().phrases(phrase))) {
    return testing::AssertionFailure() << "no hint";
  }
  // Joining the hint to the screen leaves the screen unchanged only if the hint lies wholly inside
  // it.
  const Bounds screen = game.context().screen.bounds();
  if (screen.unitedWith(hint->contentBounds()) != screen) {
    return testing::AssertionFailure() << "the hint runs off the screen";
  }
  return testing::AssertionSuccess();
}

TEST(Wheel, IsDueAgainUntilItHasPaid) {
  RewardsGame game({.seatsFilled = 12});
  openWheel(game);
  EXPECT_TRUE(showsSpinHint(game, "swipeToSpin"));
  const Vec2 hub = game.find("wheelDisc")->localToContent();
  // About 7 degrees in a second, as the finger moves 100 units at a radius of 800: too slow to
  // count as a spin.
  game.drag(hub + Vec2{800, 0}, hub + Vec2{800, 100}, 1s);
  game.run(15s);
  EXPECT_FALSE(game.find("wheelResult")) << "a nudge is no spin";
  EXPECT_TRUE(showsSpinHint(game, "swipeToSpin"));

  // Nothing has been paid yet, so the wheel has to come back by itself after the crash.
  game.crashAndRestart();
  ASSERT_TRUE(game.waitFor("UI_Wheel_Frame"));
  game.turn();
  game.run(1s);
  EXPECT_TRUE(showsSpinHint(game, "swipeToSpin"));
  const Holdings before = holdings(game);
  spin(game);
  EXPECT_FALSE(game.find("spinHint")) << "gone once the wheel spins";
  const Holdings expected = promised(game, before);
  game.press("back");
  game.run(1s);
  EXPECT_EQ(holdings(game), expected);
  EXPECT_EQ(game.player().playerHistory.back().type, HistoryEventType::wheelPrize);
}

TEST(Wheel, IsSpunAndClosedByRemoteControl) {
  RewardsGame game({.seatsFilled = 12}, {.device = "tv"});
  const Holdings before = holdings(game);
  openWheel(game);
  EXPECT_TRUE(showsSpinHint(game, "pressToSpin"));
  game.press("center");
  game.run(3s);
  EXPECT_FALSE(game.find("spinHint"));
  // An extra press after the spin has begun must not pay twice: the final holdings allow for one
  // prize on top of the start.
  game.press("center");
  ASSERT_TRUE(game.waitFor("wheelResult"));
  const Holdings expected = promised(game, before);
  game.run(1s);
  EXPECT_TRUE(pointsAt(game, game.find("cross")));
  game.press("center");
  game.run(10s);
  EXPECT_EQ(holdings(game), expected);
  EXPECT_FALSE(game.context().showing.wheelExists());
}

}  // namespace
}  // namespace vantoro
