#include "player/shell.hpp"
#include "screenshots/tour.hpp"
#include "shared/device/gameClock.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"
#include "venue/venueScene.hpp"

namespace vantoro {
namespace {

TEST_P(Tour, VenueWelcome) {
  GameDriver& game = start();
  ASSERT_TRUE(game.runUntil([&] { return game.globals().hasInfoPopupOpen; }));
  game.run(4s);
  shoot("venue-welcome");
  ASSERT_TRUE(passWelcome(game));
  shoot("venue-firstBlock");
}

TEST_P(Tour, VenueSeats) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 6});
  Player& player = game.player();
  player.prevA[7].markRight(1);
  player.prevA[9][1] = player.prevA[10][1] = player.prevA[10][2] = Mark::wrong;
  player.prevT[11] = game.context().clock.utcSecond() - 2h;
  player.askedSeats["A"] = player.seating.seat(12).name;
  game.modules().shell.reloadScene();
  game.run(1500ms);
  shoot("venue-seats");

  ASSERT_TRUE(waitForSeats(game));
  game.tap(seatOnScreen(game, 10));
  game.run(450ms);
  shoot("venue-spotlight");
}

TEST_P(Tour, VenueHouse) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 130});
  CameraRig& camera = venueScene(game).theatre.camera;
  camera.jumpTo(camera.model().wholeVenueView());
  game.run(700ms);
  shoot("venue-house");

  camera.jumpTo(camera.model().closeUpOn(game.player().seating.block(11).center()));
  game.run(700ms);
  shoot("venue-lockedBlock");
}

TEST_P(Tour, VenueDebugPanel) {
  GameDriver& game = start({.settings = Json::object({{"isDebug", true}})});
  startSavedGame(game, {.seatsFilled = 12});
  const Bounds screen = game.visibleBounds();
  game.touchDown({screen.xMax - 20, screen.yMax - 20});
  game.touchMove({screen.xMin + 20, screen.yMax - 20});
  game.touchUp({screen.xMax - 20, screen.yMax - 20});
  EXPECT_TRUE(game.shows("debugPanel"));
  shoot("venue-debugPanel");
}

}  // namespace
}  // namespace vantoro
