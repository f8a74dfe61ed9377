#include "app/modules/modules.hpp"
#include "screenshots/tour.hpp"
#include "server/server.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

TEST_P(Tour, LoginOffer) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 12});
  game.modules().server.loginPopup->show();
  ASSERT_TRUE(game.waitFor("login"));
  game.run(1s);
  shoot("login-offer");
}

/// A desktop has no game network, and its button says so.
TEST_P(Tour, NoGameNetwork) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 12});
  ASSERT_TRUE(game.waitFor("gameNetwork"));
  game.tap("gameNetwork");
  game.run(500ms);
  ASSERT_FALSE(game.alertText().empty());
  shoot("no-game-network");
}

}  // namespace
}  // namespace vantoro
