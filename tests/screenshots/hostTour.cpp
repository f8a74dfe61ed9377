#include "app/modules.hpp"
#include "player/shell.hpp"
#include "screenshots/tour.hpp"
#include "shared/catalogue/phrases.hpp"
#include "support/questionDriver.hpp"
#include "support/remoteDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"
#include "venue/venue.hpp"

namespace vantoro {
namespace {

TEST_P(Tour, HostPopups) {
  using Kind = InfoPopupKind;
  GameDriver& game = start();
  startSavedGame(game, {});
  Globals& globals = game.globals();
  const auto visit = [&](Kind kind, const std::string& name, int pagesSkipped = 0) {
    game.modules().venue->callInfoPopUp(kind, "3/10");
    for (int page = 0; page < pagesSkipped; ++page) game.modules().shell.backButtonMainFunctions();
    game.run(8s);
    shoot("host-" + name);
    ASSERT_TRUE(closeHostPopup(game));
    game.run(1s);
  };
  visit(Kind::welcome1, "tutorials", 1);
  visit(Kind::firstQuestion, "tokens");
  visit(Kind::challengerow, "challenge");
  visit(Kind::filled, "plain");
  visit(Kind::friendBonus, "noFriends");
  globals.dailyBonusDay = 3;
  visit(Kind::dailyBonus, "dailyBonus");

  game.context().phrases.setLanguage(Language::de);
  visit(Kind::welcome1, "tutorialsGerman", 1);
  visit(Kind::vungle, "advertGerman");
  globals.hasLoggedIn = true;
  globals.numberOfFriends = 7;
  visit(Kind::friendBonus, "friendsGerman");
}

TEST_P(Tour, Cursor) {
  if (!isTelevision()) return;
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 12});
  game.run(1s);
  pressKeys(game, {"down", "down", "down"});
  game.run(1s);
  shoot("cursor-seats");
  pressKeys(game, {"back"});
  game.run(2s);
  shoot("cursor-blocks");
  for (const char* name : {"cursor-menu1", "cursor-menu2", "cursor-menu3"}) {
    holdBack(game);
    game.run(2s);
    shoot(name);
  }
}

TEST_P(Tour, CursorInAQuestion) {
  if (!isTelevision()) return;
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 40});
  ASSERT_TRUE(openSeat(game, 45));
  ASSERT_TRUE(waitForCountdown(game));
  pressKeys(game, {"right"});
  shoot("cursor-answer");
  game.run(11s);
  pressKeys(game, {"down", "down"});
  shoot("cursor-hint");
}

}  // namespace
}  // namespace vantoro
