/*
 * Takes pictures of the splash screens, the language flags and the frame meter. Each case starts
 * the game with the edition or settings it needs, moves it on, and checks that the wanted item is
 * showing before it shoots.
 */
#include "player/shell.hpp"
#include "screenshots/tour.hpp"
#include "support/contextDriver.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

TEST_P(Tour, Splash) {
  GameDriver& game = start();
  // A few steps, not a second as for the flags, so the splash is met early.
  game.step(6);
  EXPECT_TRUE(game.shows("logo"));
  shoot("splash");
}

TEST_P(Tour, MosaicSplash) {
  GameDriver& game = start({.resources = testEdition("fenwarra")});
  game.step(6);
  EXPECT_TRUE(game.shows("13"));
  shoot("splash-mosaic");
}

TEST_P(Tour, LanguageFlags) {
  GameDriver& game = start({.resources = testEdition("translated")});
  game.run(1s);
  EXPECT_TRUE(game.shows("flag_ge"));
  shoot("flags");
}

TEST_P(Tour, FrameMeter) {
  GameDriver& game = start({.settings = Json::object({{"isDebug", true}})});
  startSavedGame(game, {.seatsFilled = 12, .credits = 450});
  game.modules().shell.performanceGroup()->isVisible = true;
  game.run(1s);
  EXPECT_TRUE(game.showsTextContaining("fps"));
  shoot("frame-meter");
}

}  // namespace
}  // namespace vantoro
