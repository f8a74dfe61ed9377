// Questions on a television.

#include <gtest/gtest.h>

#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

// Runs two steps after each key, so that a key meets the game as the one before it has left it.
void pressKeys(GameDriver& game, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    game.press(key);
    game.step(2);
  }
}

/// From answer 1, in the grid of two by two.
void moveToAnswer(GameDriver& game, int answer) {
  // Even answers stand in the right column, and 3 and 4 in the lower row. Answer 4 therefore takes
  // right and then down, while answer 1 needs no key.
  if (answer % 2 == 0) pressKeys(game, {"right"});
  if (answer > 2) pressKeys(game, {"down"});
}

TEST(RemoteQuestion, TheCentreKeyAnswersAndTheCursorReturnsToTheVenue) {
  ReadyGame game({}, {.device = "tv"});
  ASSERT_TRUE(openSeat(game, 2));
  ASSERT_TRUE(waitForCountdown(game));
  moveToAnswer(game, rightAnswer(game));
  ASSERT_TRUE(game.runUntil([&] { return openQuestion(game)->countdown().hasReached(10100ms); }));
  EXPECT_FALSE(game.find("hint1"));
  const Milliseconds start = game.scope().now();
  // The first centre chooses the answer. The left and second centre come after the choice and must
  // not alter it: the answer recorded for seat 2 still has to be right.
  pressKeys(game, {"center", "left", "center"});
  ASSERT_TRUE(waitForQuestionToClose(game));
  // The sum is 3.25 s from the first key press, give or take 0.08 s.
  EXPECT_NEAR((game.scope().now() - start) / 1s, 1.2 + 0.5 + 0.75 + 0.3 + 0.5, 0.08);
  EXPECT_EQ(game.player().consumableData.playerCredits, 750);
  EXPECT_TRUE(game.player().prevA[2].isRight());

  ASSERT_TRUE(waitForSeats(game));
  game.run(2s);
  // No arrow key comes first, so this opens a question only if the cursor is already back on a
  // seat.
  pressKeys(game, {"center"});
  EXPECT_TRUE(game.runUntil([&] { return openQuestion(game) != nullptr; }, 2s));
}

TEST(RemoteQuestion, TheChosenAnswerSwellsWithinTheScreen) {
  ReadyGame game({}, {.device = "tv"});
  ASSERT_TRUE(openSeat(game, 2));
  ASSERT_TRUE(waitForCountdown(game));
  const auto plate = game.find("answer2");
  ASSERT_TRUE(plate);
  const double width = plate->contentBounds().width();
  moveToAnswer(game, 2);
  pressKeys(game, {"center"});
  // Joins the bounds of 60 frames, so the widest moment counts whichever frame it falls on.
  Bounds swollen = plate->contentBounds();
  for (int frame = 0; frame < 60; ++frame) {
    game.step();
    swollen = swollen.unitedWith(plate->contentBounds());
  }
  EXPECT_GT(swollen.width(), 1.02 * width);
  const Bounds screen = game.visibleBounds();
  // The union equals the screen only if the swollen plate never reached past an edge.
  EXPECT_EQ(screen.unitedWith(swollen), screen) << swollen.xMax << " beyond " << screen.xMax;
}

TEST(RemoteQuestion, AHintNeedsARunningCountdown) {
  ReadyGame game({.seatsFilled = 20}, {.device = "tv"});
  // A reference, so the later checks read the current count and not a copy from the start.
  const int& fiftyFifties = game.player().consumableData.fiftyfifties;
  ASSERT_TRUE(openSeat(game, 24));
  ASSERT_TRUE(game.waitFor("hint2"));
  // Two downs from answer 1 pass the lower row of answers and reach the hints. The countdown has
  // not been waited for, so the centre key must spend nothing.
  pressKeys(game, {"down", "down", "center"});
  EXPECT_EQ(fiftyFifties, 4);

  ASSERT_TRUE(game.runUntil([&] { return !openQuestion(game)->isRunning(); }));
  pressKeys(game, {"center"});
  ASSERT_TRUE(waitForQuestionToClose(game));
  ASSERT_TRUE(openSeat(game, 25));
  pressKeys(game, {"center"});
  EXPECT_EQ(fiftyFifties, 4);
}

TEST(RemoteQuestion, TheCentreKeyClosesAFilledSeat) {
  ReadyGame game({.seatsFilled = 1}, {.device = "tv"});
  ASSERT_TRUE(openSeat(game, 1));
  game.run(1s);
  pressKeys(game, {"center"});
  EXPECT_TRUE(game.runUntil([&] { return openQuestion(game) == nullptr; }, 600ms));
}

TEST(RemoteQuestion, APictureQuestionEndsOnTheNextButton) {
  ReadyGame game({}, pictureEdition({.device = "tv"}));
  ASSERT_TRUE(openSeat(game, 1));
  ASSERT_TRUE(waitForCountdown(game));
  // Down from answer 1 is answer 3, which the last check expects to be right for this seat.
  pressKeys(game, {"down", "center"});
  ASSERT_TRUE(game.waitFor("nextButton"));
  game.run(500ms);
  pressKeys(game, {"left", "center"});
  EXPECT_EQ(game.alertText(), "Image Sharing\nFeature coming soon.");
  // The first centre dismisses the alert, right goes back to the next button and the last centre
  // presses it.
  pressKeys(game, {"center", "right", "center"});
  EXPECT_TRUE(game.runUntil([&] { return openQuestion(game) == nullptr; }, 600ms));
  EXPECT_TRUE(game.player().prevA[1].isRight());
}

}  // namespace
}  // namespace vantoro
