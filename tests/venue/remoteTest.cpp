// The venue on a television, played with the keys of the remote control alone.

#include <gtest/gtest.h>

#include "overlay/cursor/venueFocus.hpp"
#include "overlay/overlay.hpp"
#include "player/shell.hpp"
#include "progression/progression.hpp"
#include "shared/state/showingGate.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"
#include "venue/venueScene.hpp"

namespace vantoro {
namespace {

double scaleOf(GameDriver& game) {
  return venueScene(game).theatre.groupGame->xScale;
}

// Asks the cursor for its seat number afresh at each call, so a reference kept from before a key
// press still names the old seat.
const SeatRecord& focusedSeat(GameDriver& game) {
  return game.player().seating.seat(game.modules().overlay->mouseCursor.getCurrentSeat().value());
}

/// Presses a key, and lets the cursor and the camera come to rest.
void pressAndWait(GameDriver& game, const std::string& key) {
  game.press(key, 50ms);
  game.run(1500ms);
}

// Writes the right answer straight into the player's record and rebuilds the scene from it, with
// no question played. It does not wait for the rebuild, so callers run the game before they look.
void fillAndReload(GameDriver& game, int seat) {
  game.player().prevA[seat].markRight(1);
  game.modules().shell.reloadScene();
}

TEST(VenueRemote, ANewPlayerOpensTheSeatUnderTheCursorAndComesBackToIt) {
  GameDriver game({.device = "tv"});
  ASSERT_TRUE(passWelcome(game, false));
  game.run(1s);
  EXPECT_EQ(focusedSeat(game).number, 10);
  // If a press moves the cursor one seat, two of the four take it from 10 to 12 and the other two
  // push against the edge of the block.
  for (int press = 0; press < 4; ++press) pressAndWait(game, "right");
  EXPECT_EQ(focusedSeat(game).number, 12);  // The cursor keeps to block 1.

  pressAndWait(game, "center");
  // Despite its name, hasQuestionPopUpOpen gives the number of the seat whose question is open, so
  // it can be compared with 12.
  ASSERT_EQ(game.context().showing.hasQuestionPopUpOpen(), 12);
  // Leaving the game while a question is open locks its seat. The same key on the same seat
  // therefore shows the time lock afterwards instead of the question.
  game.suspendFor(5s);
  ASSERT_TRUE(waitForSeats(game));
  game.run(1s);
  EXPECT_EQ(focusedSeat(game).number, 12);
  pressAndWait(game, "center");
  EXPECT_TRUE(game.modules().progression->timeUnlockPopup.isShowing());
}

TEST(VenueRemote, TheTenthSeatZoomsOutAndTheKeysGoFromBlockToSeatAndBack) {
  ReadyGame game({.seatsFilled = 9}, {.device = "tv"});
  fillAndReload(game, 10);
  game.run(5s);
  EXPECT_DOUBLE_EQ(scaleOf(game), Camera::doubleTapZoomOutScale);

  // Zoomed in, the block stays whole and still while the cursor goes from seat to seat.
  const int block = focusedSeat(game).blockNumber;
  pressAndWait(game, "center");
  EXPECT_GT(scaleOf(game), VenueFocus::closeUpScale);
  EXPECT_TRUE(showsWholeBlock(game, block));
  // The position is taken once, before the three keys, so a slow drift over several presses would
  // fail as well as a single jump.
  const Vec2 view = venueScene(game).theatre.groupGame->position();
  for (const char* key : {"right", "down", "left"}) {
    pressAndWait(game, key);
    EXPECT_EQ(focusedSeat(game).blockNumber, block);
    EXPECT_LT((venueScene(game).theatre.groupGame->position() - view).length(), 1) << key;
  }
  pressAndWait(game, "back");
  EXPECT_DOUBLE_EQ(scaleOf(game), Camera::doubleTapZoomOutScale);
  // The back key has a step to undo here, the close-up, so it must zoom out without raising an
  // alert.
  EXPECT_EQ(game.alertText(), "");

  // A locked block says what it takes, and the keys work again afterwards.
  pressAndWait(game, "up");
  // Ten filled seats have opened blocks 1 and 2, so a higher block number means that the cursor
  // stands in a locked one.
  ASSERT_GT(focusedSeat(game).blockNumber, 2);
  pressAndWait(game, "center");
  EXPECT_TRUE(game.context().showing.unlockPopupExists());
  pressAndWait(game, "back");
  EXPECT_FALSE(game.context().showing.unlockPopupExists());
  pressAndWait(game, "back");
  EXPECT_DOUBLE_EQ(scaleOf(game), Camera::doubleTapZoomOutScale);
}

TEST(VenueRemote, TheCentreKeyTakesABlockThatHasOpened) {
  // Block 3 opens at 25 filled seats, so this save is one answer short of it.
  ReadyGame game({.seatsFilled = 24}, {.device = "tv"});
  fillAndReload(game, 25);
  ASSERT_TRUE(game.runUntil([&] { return game.context().showing.unlockPopupExists(); }));
  game.run(3s);
  pressAndWait(game, "center");
  EXPECT_TRUE(game.player().progress().unlocks.unlockedBlocks[3]);
  ASSERT_TRUE(waitForSeats(game));
  game.run(1s);
  // The first press took the block. The second, once the seats are ready, has to open the question
  // of the seat under the cursor.
  pressAndWait(game, "center");
  EXPECT_EQ(game.context().showing.hasQuestionPopUpOpen(), focusedSeat(game).number);
}

TEST(VenueRemote, TheCursorIsNotLeftInALockedBlockWhenAnswersAreLost) {
  ReadyGame game({.seatsFilled = 10}, {.device = "tv"});
  // The arguments are block, row and column. This puts the cursor in block 7, which ten filled
  // seats have not opened.
  game.modules().overlay->mouseCursor.forceSeatPosition(7, 1, 1);
  game.run(2s);
  game.player().prevA[1] = {};  // As a new bank does.
  game.modules().shell.reloadScene();
  game.run(3s);
  EXPECT_EQ(focusedSeat(game).blockNumber, 1);
  EXPECT_TRUE(game.visibleBounds().contains(seatOnScreen(game, focusedSeat(game).number)));
}

TEST(VenueRemote, TheForwardKeyFillsASeatInADebugBuildOnly) {
  // One expectation serves both builds: the seat must be filled exactly when isDebug is true. With
  // no credits in the save, the key has to work without any to spend.
  for (const bool isDebug : {false, true}) {
    ReadyGame game({.credits = 0},
                   {.device = "tv", .settings = Json::object({{"isDebug", isDebug}})});
    ASSERT_TRUE(waitForSeats(game));
    pressAndWait(game, "mediaFastForward");
    EXPECT_EQ(game.player().prevA[focusedSeat(game).number].isRight(), isDebug);
  }
}

}  // namespace
}  // namespace vantoro
