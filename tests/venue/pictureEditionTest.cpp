// What only the picture edition has in its venue: the gallery and the hearts.

#include <gtest/gtest.h>

#include "platform/input/input.hpp"
#include "questions/questions.hpp"
#include "shared/state/showingGate.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"
#include "venue/venueScene.hpp"

namespace vantoro {
namespace {

TEST(PictureEdition, ASignTurnsTheAnsweredSeatsIntoTheirPicturesAndBack) {
  ReadyGame game({.seatsFilled = 4}, editionWithGallery());
  game.tap("Sign_cat_02_256x256");
  game.run(1500ms);
  EXPECT_TRUE(game.shows("lighthouse"));
  EXPECT_FALSE(game.shows("person1"));
  EXPECT_FALSE(game.shows("armpoint"));

  // The gallery outlasts a second look at a picture, and still gives the seat numbers back.
  ASSERT_TRUE(openSeat(game, 1));
  game.modules().questions->questionPopup().returnToGame({.forceClose = true});
  ASSERT_TRUE(waitForSeats(game));
  game.run(1s);
  EXPECT_TRUE(game.shows("lighthouse"));

  game.tap("Sign_cat_02_256x256");
  game.run(1500ms);
  EXPECT_TRUE(game.shows("label5"));
  EXPECT_FALSE(game.shows("lighthouse"));
  EXPECT_TRUE(game.shows("person1"));
}

TEST(PictureEdition, ADeepPressMarksAFavouriteThatOutlastsARestart) {
  ReadyGame game({.seatsFilled = 2}, pictureEdition());
  game->input.touchDown(1, seatOnScreen(game, 2), 3);
  game.touchUp(seatOnScreen(game, 2));
  game.run(1s);
  EXPECT_FALSE(game.context().showing.hasQuestionPopUpOpen());

  game.restart();
  ASSERT_TRUE(waitForVenue(game));
  game.run(2s);
  EXPECT_TRUE(game.shows("Heart_01"));
}

}  // namespace
}  // namespace vantoro
