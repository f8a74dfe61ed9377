// The shell around the real venue, on each kind of device.

#include <gmock/gmock.h>

#include "overlay/overlay.hpp"
#include "platform/device/device.hpp"
#include "player/shell.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/visibleArea.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

/// By touch or, on a television, by pressing the seat under the cursor.
testing::AssertionResult openAnySeat(GameDriver& game) {
  // The touch path names its seat, while on a television the seat is whichever one the cursor is
  // on.
  if (!game.context().screen.isTV) return openSeat(game, 1);
  if (auto ready = waitForSeats(game); !ready) return ready;
  game.run(1s);
  game.press("center");
  // The question is awaited for up to 3 seconds, as it need not be open in the frame of the key
  // press.
  if (game.runUntil([&] { return game.context().showing.hasQuestionPopUpOpen().has_value(); },
                    3s)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "No question: " << game.describe();
}

class OnDevice : public testing::TestWithParam<std::string> {};

TEST_P(OnDevice, LeavingAQuestionLocksItsSeatWhetherSuspendedOrClosed) {
  // Each way of leaving gets a new game, so the counts below start afresh and must come out the
  // same for both.
  for (const bool isClosed : {false, true}) {
    ReadyGame game({}, {.device = GetParam()});
    ASSERT_TRUE(openAnySeat(game));
    // The player has to leave while the countdown runs; only then does the seat count as answered
    // wrong.
    ASSERT_TRUE(waitForCountdown(game));
    isClosed ? game.restart(20s) : game.suspendFor(20s);
    ASSERT_TRUE(waitForSeats(game));
    EXPECT_EQ(game.player().prevT.size(), 1U);
    EXPECT_EQ(game.progress().counters.wrongInARow, 1);
    EXPECT_EQ(game.player().consumableData.playerCredits, 700);
  }
}

TEST_P(OnDevice, TheVenueFollowsAResizeWhileLoadingAndInAQuestion) {
  GameDriver game({.device = GetParam()});
  loadSavedGame(game, {});
  // A few frames only, so that the first resize arrives while the venue is still loading.
  game.step(10);
  game.resize({1000, 700});
  ASSERT_TRUE(openAnySeat(game));
  game.resize({900, 560});
  ASSERT_TRUE(answerRight(game));
  ASSERT_TRUE(waitForSeats(game));

  EXPECT_EQ(game.context().screen.bounds(), game.visibleBounds());
  // A resize that built a second venue without removing the first would leave two dials.
  EXPECT_EQ(game.findAll("dial").size(), 1U);
  EXPECT_EQ(game.progress().scores.seatsFilled, 1);
  game.modules().shell.debugReloadGame();
  game.step();
  ASSERT_TRUE(waitForVenue(game));
  EXPECT_EQ(game.context().screen.bounds(), game.visibleBounds());
  EXPECT_TRUE(waitForSeats(game));
}

TEST_P(OnDevice, TheBackKeyRaisesTheBlindBeforeItOffersToLeave) {
  ReadyGame game({.seatsFilled = 5}, {.device = GetParam()});
  // On iOS the menu and back presses are expected to do nothing, so the blind stays raised
  // throughout and no alert appears.
  const bool hasKeys = !game.context().config.isIOS();
  const MenuOverlay& blind = game.modules().overlay->menuOverlay;
  // On a television the first press only takes the cursor to the top bar.
  for (int presses = game.context().screen.isTV ? 2 : 1; presses > 0; --presses) {
    game.press("menu");
    game.run(2s);
  }
  EXPECT_EQ(blind.getIsBlindLowered(), hasKeys);
  game.press("back");
  game.run(2s);
  EXPECT_TRUE(blind.getIsBlindRaised());
  // The first back press is spent on raising the blind and must not offer to leave as well.
  EXPECT_EQ(game.alertText(), "");
  // A remote control forgives one press too many on the way out of the menu.
  for (int presses = game.context().screen.isTV ? 2 : 1; presses > 0 && game.alertText().empty();
       --presses) {
    // The loop ends as soon as an alert is up, so that no further press reaches it.
    game.press("back");
    game.run(1s);
  }
  // Without keys the alert text is empty and cannot start with the exit phrase, so both sides are
  // false.
  EXPECT_EQ(game.alertText().starts_with(game.context().phrases("exit")), hasKeys);
}

INSTANTIATE_TEST_SUITE_P(Shell, OnDevice, testing::ValuesIn(Device::kinds()), [](const auto& test) {
  std::string name = test.param;
  // GoogleTest accepts only letters, digits and underscores in these names, and they must stay
  // unique once the hyphens are gone.
  std::erase(name, '-');
  return name;
});

}  // namespace
}  // namespace vantoro
