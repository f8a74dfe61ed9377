#pragma once

#include "support/gameDriver.hpp"

// What a player does in the venue, done by touch. Each gives a failure that says what is on the
// screen, for ASSERT_TRUE.
//
//     GameDriver game;
//     ASSERT_TRUE(passWelcome(game));
//     ASSERT_TRUE(openSeat(game, 1));

namespace vantoro {

class VenueScene;  // venue/venueScene.hpp

/// The picture test edition, with a sign beside block 1 and a gallery for that block.
TestOptions editionWithGallery();

/// The scene must exist. It is another one after a restart or a rebuild.
VenueScene& venueScene(GameDriver& game);

/// Takes a new player past the splash and both greetings, with tutorials on or off, until seats can
/// be chosen. It works on a television too.
testing::AssertionResult passWelcome(GameDriver& game, bool wantsTutorials = true);

/// Turns the pages of the host's pop-up until it has gone. Does nothing without one.
testing::AssertionResult closeHostPopup(GameDriver& game);

/// A seat can be chosen now: no question or pop-up is open or waiting, and the camera is at rest.
bool canChooseSeat(GameDriver& game);

/// Runs until a seat can be chosen: no question is open, the entry that follows it is over and the
/// camera is at rest. It closes the host's pop-ups on the way, but no others.
testing::AssertionResult waitForSeats(GameDriver& game);

/// Where the seat is drawn now, on the screen or off it.
Vec2 seatOnScreen(GameDriver& game, int seat);

/// Every chair of the block, as far as its picture draws, lies on the screen, below the top bar and
/// clear of the key hints that show.
testing::AssertionResult showsWholeBlock(GameDriver& game, int block);

/// Waits for the seats, then drags and zooms until this one is in close-up and clear of the edges.
testing::AssertionResult bringIntoView(GameDriver& game, int seat);

/// Brings the seat into view and taps it, and runs until its spotlight would be lit. On a
/// television the menu key first brings the cursor back to the seats, and the centre key presses.
testing::AssertionResult tapSeat(GameDriver& game, int seat);

/// The same, and runs until its question is open, through the host's first explanation.
testing::AssertionResult openSeat(GameDriver& game, int seat);

}  // namespace vantoro
