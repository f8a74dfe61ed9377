#include "app/modules/modules.hpp"
#include "overlay/overlay.hpp"
#include "screenshots/tour.hpp"
#include "support/charityStandIn.hpp"
#include "support/contentStoreStandIn.hpp"
#include "support/savedGame.hpp"

// The charity partner's tip and badge on the ticker, and the support desk's unread replies on the
// help button.

namespace vantoro {
namespace {

TEST_P(Tour, CharityTip) {
  ContentStoreStandIn store;
  CharityStandIn charity;
  GameDriver& game = start({.settings = charity.lieOn(store)});
  startSavedGame(game, {.seatsFilled = 30});
  HeaderItems& bar = game.modules().overlay->headerItems;
  ASSERT_TRUE(game.runUntil([&] { return bar.tickerText() == CharityStandIn::tip; }, 30min));
  ASSERT_TRUE(game.waitFor(CharityStandIn::tickerPicture, 5s));
  game.run(2s);
  shoot("charity-tip");
}

TEST_P(Tour, SupportDeskUnread) {
  if (isTelevision()) return;  // Televisions have no support desk.
  GameDriver& game =
      start({.settings = Json::object({{"helpshiftKey", "0123456789abcdef0123456789abcdef"},
                                       {"helpshiftID", "ondrela_platform_1"},
                                       {"helpshiftDomain", "support.vantoro.example"}}),
             .prepare = [](FakeServices& fakes) {
               fakes.supportDesk.available = true;
               fakes.supportDesk.unread = 3;
             }});
  startSavedGame(game, {.seatsFilled = 30});
  ASSERT_TRUE(game.waitFor("helpBadge", 1min));
  game.run(1s);
  shoot("help-unread");
}

}  // namespace
}  // namespace vantoro
