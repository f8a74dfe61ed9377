#include "player/shell.hpp"
#include "screenshots/tour.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

/// The ad tokens that come with the game over their slots of the energy bar, and an energy advert
/// asked for on a machine that has none to show.
TEST_P(Tour, AdTokensAndNoAdvert) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 30, .credits = 700});
  game.run(2s);
  EXPECT_EQ(game.findAll("AdToken_05").size(), 2);
  shoot("ad-tokens");
  // A television without the advert plug-in offers no adverts, so none is asked for.
  if (isTelevision()) return;

  game.modules().shell.showAd(AdType::zorbit);
  ASSERT_TRUE(game.runUntil([&] { return !game.alertText().empty(); }, 5s));
  game.run(500ms);
  shoot("no-energy-advert");
}

}  // namespace
}  // namespace vantoro
