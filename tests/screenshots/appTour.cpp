#include "screenshots/tour.hpp"
#include "support/contextDriver.hpp"

namespace vantoro {
namespace {

TEST_P(Tour, Splash) {
  GameDriver& game = start();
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
  game.step();
  EXPECT_TRUE(game.shows("flag_ge"));
  shoot("flags");
}

}  // namespace
}  // namespace vantoro
