#include "screenshots/tour.hpp"
#include "support/homePageStandIn.hpp"
#include "support/savedGame.hpp"
#include "support/screensDriver.hpp"

// The home tab: the offline notice, the room of the page that comes with the game, and the
// televisions' home picture.

namespace vantoro {
namespace {

TestOptions withWebViews(Json settings = Json::object()) {
  return {.settings = std::move(settings),
          .prepare = [](FakeServices& fakes) { fakes.webViews.available = true; }};
}

TEST_P(Tour, HomeOffline) {
  HomePageStandIn home;
  home.loopback().setRefusing(true);
  Json settings = home.settings();
  settings.set("probeHost", home.host());
  GameDriver& game = start(withWebViews(std::move(settings)));
  startSavedGame(game, {.seatsFilled = 30});
  ASSERT_TRUE(openTab(game, TabKind::news));
  game.run(2s);
  shoot(isTelevision() ? "home-picture" : "home-offline");
}

TEST_P(Tour, HomeShippedPage) {
  if (isTelevision()) return;  // It shows its picture, as above.
  GameDriver& game = start(withWebViews());
  startSavedGame(game, {.seatsFilled = 30});
  ASSERT_TRUE(openTab(game, TabKind::news));
  game.run(2s);
  shoot("home-shipped");
}

}  // namespace
}  // namespace vantoro
