// What only the picture edition has in its venue: the gallery and the hearts.

#include <gtest/gtest.h>

#include "platform/input/input.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"
#include "venue/venueScene.hpp"

namespace vantoro {
namespace {

/// With a sign between the rows of block 1, and a gallery for that block.
TestOptions editionWithGallery() {
  const auto built = [](const char* file) {
    return *readDiskFile(builtResourceDirectory() / file);
  };
  Json map = Json::parseOrNull(built("map.json"));
  map.edit("layers").append(Json::parseOrNull(R"({"name": "GallerySigns", "type": "objectgroup",
      "objects": [{"x": 4330, "y": 5500}]})"));

  Json frames = Json::array();
  for (const char* name : {"lighthouse", "planet", "missing"}) {
    frames.append(Json::object({{"name", name},
                                {"width", 64},
                                {"height", 64},
                                {"x", 0},
                                {"y", 0},
                                {"sourceWidth", 64},
                                {"sourceHeight", 64}}));
  }
  return pictureEdition(
      {.resources = {{"map.json", map.dump()},
                     {"gallery/gallery1.jpg", built("qImgs/qImgDefault.jpg")},
                     {"gallery/gallery1.json", Json::object({{"frames", frames}}).dump()}}});
}

TEST(PictureEdition, ASignTurnsTheAnsweredSeatsIntoTheirPicturesAndBack) {
  ReadyGame game({.seatsFilled = 4}, editionWithGallery());
  game.tap("Sign_cat_02_256x256");
  game.run(1500ms);
  EXPECT_TRUE(game.shows("lighthouse"));
  EXPECT_FALSE(game.shows("person1"));
  EXPECT_FALSE(game.shows("armpoint"));

  game.tap("Sign_cat_02_256x256");
  game.run(1500ms);
  EXPECT_FALSE(game.shows("lighthouse"));
  EXPECT_TRUE(game.shows("person1"));
}

TEST(PictureEdition, ADeepPressMarksAFavouriteThatOutlastsARestart) {
  ReadyGame game({.seatsFilled = 2}, pictureEdition());
  game->input.touchDown(1, seatOnScreen(game, 2), 3);
  game.touchUp(seatOnScreen(game, 2));
  game.run(1s);
  EXPECT_FALSE(game.globals().hasQuestionPopUpOpen);

  game.restart();
  ASSERT_TRUE(waitForVenue(game));
  game.run(2s);
  EXPECT_TRUE(game.shows("Heart_01"));
}

}  // namespace
}  // namespace vantoro
