#include <gmock/gmock.h>

#include "overlay/overlay.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

TEST(OverlayInGame, TheMenuKeyLowersTheBlindAndTheBackKeyRaisesIt) {
  ReadyGame game({.seatsFilled = 12});
  const MenuOverlay& blind = game.modules().overlay->menuOverlay;
  game.press("menu");
  game.run(2s);
  EXPECT_TRUE(blind.getIsBlindLowered());
  game.press("back");
  game.run(2s);
  EXPECT_TRUE(blind.getIsBlindRaised());
  EXPECT_EQ(game.alertText(), "");
}

TEST(OverlayInGame, TheBarFollowsTheRechargeThroughAnAbsenceAndAResize) {
  ReadyGame game({.seatsFilled = 12, .credits = 198});
  const HeaderItems& bar = game.modules().overlay->headerItems;
  EXPECT_EQ(bar.visibleTokenCount(), 1);
  game.run(75s);
  EXPECT_EQ(bar.visibleTokenCount(), 2);

  game.touchDown({800, 200});
  game.touchMove({800, 260});
  game.suspendFor(200min);
  game.run(5s);
  EXPECT_EQ(bar.visibleTokenCount(), 5);
  EXPECT_TRUE(game.modules().overlay->menuOverlay.getIsBlindRaised());

  game.resize({800, 1000});
  game.run(2s);
  EXPECT_EQ(game.findAll("blind").size(), 1);
  EXPECT_NEAR(bar.energyBarSize().x, game.visibleBounds().width(), 0.01);
  EXPECT_EQ(bar.visibleTokenCount(), 5);
}

}  // namespace
}  // namespace vantoro
