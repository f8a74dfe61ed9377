/*
 * Drives the blind's pages and the ask-a-friend popup for tests by pressing the game's own
 * controls and running its clock. Each step takes a fixed stretch of game time, after which the
 * state is checked. Steps that can fail return an AssertionResult whose message tells why.
 */
#include "support/screensDriver.hpp"

#include "overlay/overlay.hpp"
#include "platform/display/image.hpp"
#include "platform/display/scrollView.hpp"
#include "screens/screens.hpp"
#include "support/questionDriver.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {

testing::AssertionResult openTab(GameDriver& game, TabKind tab) {
  MenuOverlay& blind = game.modules().overlay->menuOverlay;
  // A tab that the menu lacks falls back to number 0, and the check at the end then reports it.
  blind.autoTabPress(blind.menuTabs().numberOf(tab).value_or(0));
  // On a television the cursor follows the blind a second later, and opens the page again.
  game.run(4s);
  if (blind.getIsBlindLowered() && blind.getCurrentTab().kind == tab)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "The tab did not open. " << game.describe();
}

testing::AssertionResult openAskAFriend(GameDriver& game, int seat) {
  // Each step needs the one before, so the first failure goes back with its own message.
  if (auto result = openSeat(game, seat); !result) return result;
  if (auto result = tapHint(game, Hint::askFriend); !result) return result;
  game.run(1200ms);
  return game.shows("sharePopup");
}

FakeWebView& homeView(GameDriver& game) {
  // EXPECT lets the test go on, so at() is what stops an empty list, by throwing.
  EXPECT_EQ(game.fakes.webViews.views.size(), 1U);
  return *game.fakes.webViews.views.at(0);
}

NavigationDecision followLink(GameDriver& game, const std::string& url) {
  const NavigationDecision decision = homeView(game).navigate(url);
  game.run(3s);
  return decision;
}

std::vector<std::string> catalogueBanners(GameDriver& game) {
  std::vector<std::string> pictures;
  for (const Ref<DisplayObject>& target : game.modules().screens->catalogueScreen.getButtons()) {
    // The cast is unchecked: each button of this page must be an Image.
    pictures.emplace_back(std::static_pointer_cast<Image>(target)->pictureName());
  }
  return pictures;
}

testing::AssertionResult tapCatalogueBanner(GameDriver& game, std::string_view picture) {
  CatalogueScreen& page = game.modules().screens->catalogueScreen;
  for (const Ref<DisplayObject>& target : page.getButtons()) {
    if (std::static_pointer_cast<Image>(target)->pictureName() != picture) continue;
    // The tap needs the banner on the screen: one at y 500 asks for a scroll to -400.
    const_cast<ScrollView&>(*page.listView()).scrollTo(-target->y + 100);
    game.run(100ms);
    game.tap(target);
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "No banner shows " << picture;
}

}  // namespace vantoro
