// A new player's whole game, played by touch on the virtual clock: from the first start, through
// the tutorial, mistakes, an empty tank, locks, hints, daily challenges, the wheel and restarts, to
// the last seat and the win.

#include <gmock/gmock.h>

#include "player/player.hpp"
#include "support/touchPlayer.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

TEST(WholeGame, ANewPlayerFillsTheHouseByTouch) {
  GameDriver game;
  TouchPlayer player(game);
  ASSERT_TRUE(passWelcome(game, true));
  int timesOutOfEnergy = 0;
  int locksWaitedOut = 0;
  int restarts = 0;
  const auto restart = [&](Seconds away) {
    game.restart(away);
    ++restarts;
    player.follow();
  };

  const int total = game.player().seating.venueSeatTotal();
  std::vector<Hint> hintsToTry(allHints.begin(), allHints.end());
  int answered = 0;
  bool hasSpentTheLastNight = false;
  while (game.progress().scores.seatsFilled < total) {
    ASSERT_TRUE(player.settle());
    const std::optional<int> seat = player.nextSeat();
    if (!seat) {
      // Every seat that is left is locked: come back when the locks are over.
      game.suspendFor(6h);
      ++locksWaitedOut;
      continue;
    }

    // Halfway through the fourth block, a run of mistakes empties the tank.
    const bool isOnALosingRun = game.progress().scores.seatsFilled >= 60 && timesOutOfEnergy == 0;
    if (isOnALosingRun && player.credits() < CreditData::creditsToAnswer) {
      ASSERT_TRUE(player.tapSeatFor(*seat, "getZorbit"));
      ++timesOutOfEnergy;
      ASSERT_TRUE(player.settle());
      game.suspendFor(2h);
      continue;
    }

    ASSERT_TRUE(player.openSeat(*seat)) << "seat " << *seat;
    ++answered;
    if (isOnALosingRun) {
      ASSERT_TRUE(player.answer(false)) << "seat " << *seat;
      ASSERT_TRUE(player.settle());
      ASSERT_TRUE(player.tapSeatFor(*seat, "seatLock"));
      EXPECT_TRUE(game.showsTextContaining("5:59:"));
    } else if (!hintsToTry.empty() && game.progress().scores.seatsFilled >= 25) {
      ASSERT_TRUE(player.useHint(hintsToTry.front())) << "seat " << *seat;
      hintsToTry.erase(hintsToTry.begin());
    } else {
      ASSERT_TRUE(player.answer(true)) << "seat " << *seat;
    }
    // A day away every 25 answers brings a new day and its challenge; with five seats left, too
    // few for a row or a patch, the day's challenge takes seats anywhere.
    const int seatsLeft = total - game.progress().scores.seatsFilled;
    const bool isTheLastNight = seatsLeft == 5 && !std::exchange(hasSpentTheLastNight, true);
    if (answered % 25 == 0 || isTheLastNight) restart(24h);
  }
  game.run(5s);
  ASSERT_TRUE(player.settle());
  EXPECT_TRUE(game.player().progress().counters.hasShownWinScreen);

  EXPECT_GE(player.journey.wrongAnswers, 7);
  EXPECT_EQ(timesOutOfEnergy, 1);
  EXPECT_GE(locksWaitedOut, 1);
  EXPECT_THAT(player.journey.hintsUsed,
              testing::ElementsAre(Hint::askFriend, Hint::fiftyFifty, Hint::instantWin));
  EXPECT_THAT(
      player.journey.challengesCompleted,
      testing::ElementsAre(ChallengeKind::block, ChallengeKind::row, ChallengeKind::random));
  // Every block but the last, whose last seat wins the game instead.
  EXPECT_EQ(player.journey.wheelsSpun, game.player().seating.numBlocks() - 1);
  EXPECT_EQ(player.journey.blockUnlocks, game.player().seating.numBlocks() - 2);
  EXPECT_GE(restarts, 10);
  for (int block = 1; block <= game.player().seating.numBlocks(); ++block) {
    EXPECT_TRUE(game.player().progress().unlocks.unlockedBlocks[block]) << block;
  }
}

}  // namespace
}  // namespace vantoro
