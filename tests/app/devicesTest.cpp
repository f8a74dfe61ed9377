// The shell around the real venue, on each kind of device.

#include <gmock/gmock.h>

#include "overlay/overlay.hpp"
#include "platform/device/device.hpp"
#include "player/shell.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/device/visibleArea.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

class OnDevice : public testing::TestWithParam<std::string> {};

TEST_P(OnDevice, LeavingAQuestionLocksItsSeatWhetherSuspendedOrClosed) {
  ReadyGame game({.seatsFilled = 12}, {.device = GetParam()});
  for (const int seat : {13, 14}) {
    ASSERT_TRUE(openSeat(game, seat));
    ASSERT_TRUE(waitForCountdown(game));
    seat == 13 ? game.suspendFor(20s) : game.restart(20s);
    ASSERT_TRUE(waitForSeats(game));
    EXPECT_TRUE(game.player().prevT.contains(seat));
  }
  EXPECT_EQ(game.globals().wrongInARow, 2);
  EXPECT_EQ(game.player().consumableData.playerCredits, 600);
}

TEST_P(OnDevice, TheVenueFollowsAResizeWhileLoadingAndInAQuestion) {
  GameDriver game({.device = GetParam()});
  loadSavedGame(game, {.seatsFilled = 12});
  game.step(10);
  game.resize({1000, 700});
  ASSERT_TRUE(openSeat(game, 13));
  game.resize({900, 560});
  ASSERT_TRUE(answerRight(game));
  ASSERT_TRUE(waitForSeats(game));

  EXPECT_EQ(game.context().screen.bounds(), game.visibleBounds());
  EXPECT_EQ(game.findAll("dial").size(), 1U);
  EXPECT_TRUE(game.shows("13"));
  game.modules().shell.debugReloadGame();
  game.step();
  ASSERT_TRUE(waitForVenue(game));
  EXPECT_EQ(game.context().screen.bounds(), game.visibleBounds());
  EXPECT_TRUE(openSeat(game, 14));
}

TEST_P(OnDevice, TheBackKeyRaisesTheBlindBeforeItOffersToLeave) {
  ReadyGame game({.seatsFilled = 5}, {.device = GetParam()});
  const bool hasKeys = !game.globals().isIOS();
  const MenuOverlay& blind = game.modules().overlay->menuOverlay;
  game.press("menu");
  game.run(2s);
  EXPECT_EQ(blind.getIsBlindLowered(), hasKeys);
  game.press("back");
  game.run(2s);
  EXPECT_TRUE(blind.getIsBlindRaised());
  EXPECT_EQ(game.alertText(), "");
  game.press("back");
  EXPECT_EQ(game.alertText().starts_with(game.context().phrases("exit")), hasKeys);
}

INSTANTIATE_TEST_SUITE_P(Shell, OnDevice, testing::ValuesIn(Device::kinds()), [](const auto& test) {
  std::string name = test.param;
  std::erase(name, '-');
  return name;
});

}  // namespace
}  // namespace vantoro
