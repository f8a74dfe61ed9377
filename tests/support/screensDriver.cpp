#include "support/screensDriver.hpp"

#include "overlay/overlay.hpp"
#include "support/questionDriver.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {

testing::AssertionResult openTab(GameDriver& game, TabKind tab) {
  MenuOverlay& blind = game.modules().overlay->menuOverlay;
  blind.autoTabPress(blind.menuTabs().numberOf(tab).value_or(0));
  // On a television the cursor follows the blind a second later, and opens the page again.
  game.run(4s);
  if (blind.getIsBlindLowered() && blind.getCurrentTab().kind == tab)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "The tab did not open. " << game.describe();
}

testing::AssertionResult openAskAFriend(GameDriver& game, int seat) {
  if (auto result = openSeat(game, seat); !result) return result;
  if (auto result = tapHint(game, Hint::askFriend); !result) return result;
  game.run(1200ms);
  return game.shows("sharePopup");
}

}  // namespace vantoro
