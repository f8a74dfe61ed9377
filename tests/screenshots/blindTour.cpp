#include "screenshots/tour.hpp"
#include "support/overlayRig.hpp"

namespace vantoro {
namespace {

/// The overlay over a bare floor, with everything that the bar can show at once.
TEST_P(Tour, Blind) {
  ScreenDriver& screen = startEmpty();
  const Bounds area = screen.visibleBounds();
  screen->stage.root().add<Rect>(
      {.size = area.size(), .position = area.center(), .color = Color::bytes(70, 40, 70)});
  OverlayRig rig(screen);
  rig.globals.seatsFilled = 128;
  rig.globals.powerScale = 0.65;
  rig.player.consumableData.playerCredits = 540;
  rig.build();
  rig.bar.showQuestionDrain(100);
  rig.globals.hasQuestionPopUpOpen = 1;
  rig.bubbles.createBubble(BubbleId::ofChallenge(ChallengeKind::row));
  rig.bubbles.createBubble(BubbleId::ofAchievement(3));
  rig.bubbles.createBubble(BubbleId::imageDownload("picture.jpg"));
  screen.run(4s);
  ASSERT_TRUE(screen.shows("128"));
  shoot("top-bar");

  rig.bar.addServerMessagesToTicker("The doors open at eight", 2, Color::bytes(60, 160, 230));
  ASSERT_TRUE(screen.runUntil([&] { return screen.find("newsBadge") != nullptr; }));
  rig.menu.toggleMenuGame();
  screen.run(4s);
  ASSERT_TRUE(rig.menu.getIsBlindLowered());
  shoot("blind");
}

}  // namespace
}  // namespace vantoro
