/*
 * Plays a saved daily challenge through seat filling, restarts and a change of day. Seats are
 * marked as answered in the player's table and the scene is reloaded, which makes the game notice
 * them without any question being played. The tests then check that progress lasts and that
 * completion pays 500 once.
 */
#include "player/shell.hpp"
#include "progression/rewardsGame.hpp"
#include "shared/state/showingGate.hpp"

namespace vantoro {
namespace {

using testing::Contains;

SavedGame withRowChallenge(int seatsFilled) {
  return {.seatsFilled = seatsFilled, .adjust = [](Player& player) {
            // Seat 9999 doesn't exist and must be dropped, which leaves three red chairs and a
            // maximum of 3.
            player.savedChalData = {.seats = {5, 6, 7, 9999}, .row = 3};
          }};
}

// Adds the credits still in cans, so the sum doesn't depend on how many have been collected yet.
int owned(const RewardsGame& game) {
  return game.credits() + game.progression().bonusItem.outstandingCredits();
}

void fill(RewardsGame& game, int seat) {
  game.player().prevA[seat].markRight(1);
  game.modules().shell.reloadScene();
  game.run(3s);
}

TEST(DailyChallenge, IsCountedAcrossARestartAndPaidOnce) {
  RewardsGame game(withRowChallenge(4));
  EXPECT_EQ(game.findAll("chair_red").size(), 3);
  fill(game, 5);
  // Seat 10 is not part of the challenge, so it must not change the numbers read after the
  // restart.
  fill(game, 10);
  game.crashAndRestart();
  ASSERT_TRUE(waitForVenue(game));
  const ChallengeNumbers numbers = game.progression().challenges.getChallengeNumbers();
  EXPECT_EQ(std::pair(numbers.currentRow, numbers.maxRow), std::pair(2, 3));
  const NotificationBubbles& bubbles = game.modules().overlay->notificationBubbles;
  EXPECT_THAT(bubbles.ids(), Contains(BubbleId::ofChallenge(ChallengeKind::row)));

  const int before = owned(game);
  fill(game, 6);
  fill(game, 7);
  // Reports the last seat once more after completion, which must neither pay nor log again.
  game.progression().challenges.filledSeat(7);
  EXPECT_EQ(owned(game), before + 500);
  EXPECT_EQ(game.fakes.analytics.count("challengeComplete"), 1);
  EXPECT_THAT(bubbles.ids(), testing::Not(Contains(BubbleId::ofChallenge(ChallengeKind::row))));
}

TEST(DailyChallenge, OneRestoredWithAllSeatsFilledIsCompletedOnce) {
  // Seats 5 to 7 are already filled when the game loads, so the challenge completes without a new
  // answer, and the restart must not complete it again.
  RewardsGame game(withRowChallenge(7));
  game.restart();
  ASSERT_TRUE(waitForVenue(game));
  EXPECT_EQ(game.player().blocksFilled.dCC, 1);
  EXPECT_EQ(owned(game), CreditData::standardCap + 500);
}

TEST(DailyChallenge, ANewDayReplacesItAndBringsTheDailyBonus) {
  RewardsGame game(withRowChallenge(4));
  game.restart(24h);
  ASSERT_TRUE(game.runUntil([&] { return game.context().showing.hasInfoPopupOpen(); }));

  const SavedChalData& saved = game.player().savedChalData;
  EXPECT_FALSE(saved.row) << "the first block has no row of six";
  EXPECT_GE(saved.seats.size(), 8);
  EXPECT_FALSE(game.find("chair_red"));
  EXPECT_TRUE(game.shows(saved.block ? "chair_yellow" : "chair_green"));
}

}  // namespace
}  // namespace vantoro
