// The debug panel and the simulator's keys.

#include <gtest/gtest.h>

#include "platform/device/device.hpp"
#include "platform/device/lifecycle.hpp"
#include "platform/display/stage.hpp"
#include "progression/progression.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/state/venueState.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"
#include "venue/debug/nexusSim.hpp"
#include "venue/venue.hpp"
#include "venue/venueScene.hpp"

namespace vantoro {
namespace {

// Runs the game as a simulator debug build and checks what the debug panel's buttons and the
// simulator's keys do to the player's state. The fixture reopens the panel when it is gone, so
// buttons can be used one after another even where one of them closes it. Tests that change
// progress wait for the seats to show again before they read scores or go on. The last test starts
// no game: it hands a bare platform's stage and device to getDimensions().
class DebugGame : public ReadyGame {
public:
  explicit DebugGame(const SavedGame& save = {})
      : ReadyGame(save, {.device = "simulator", .settings = Json::object({{"isDebug", true}})}) {}

  // Skips the tap while the panel is found, so calls can be repeated. The button is reached by
  // position, 20 units in from the corner at xMax and yMax.
  void openPanel() {
    if (!find("debugPanel")) tap(Vec2(visibleBounds().xMax - 20, visibleBounds().yMax - 20));
  }

  void use(std::string_view control) {
    openPanel();
    tap(control);
  }

  // The key stays down across the tap, so the seat sees it as held, and goes up before the return
  // so that it cannot colour the next tap.
  void tapSeatHolding(const std::string& key, int seat) {
    keyDown(key);
    EXPECT_TRUE(tapSeat(*this, seat));
    keyUp(key);
  }
};

TEST(DebugPanel, JumpsAheadInTheGame) {
  DebugGame game({.seatsFilled = 5});
  game.use("Next");
  ASSERT_TRUE(waitForSeats(game));
  EXPECT_EQ(game.progress().scores.seatsFilled, 15);

  game.use("Next");
  game.run(4s);
  game.tap(Vec2(800, 2200));
  ASSERT_TRUE(waitForSeats(game));
  EXPECT_TRUE(game.player().progress().unlocks.unlockedBlocks[3]);

  game.use("Unlock");
  game.run(1s);
  EXPECT_TRUE(game.player().progress().unlocks.unlockedBlocks[18]);
  // The second "Next" and "Unlock" together raise the count by one, from 15 to 16: opening the
  // blocks up to 18 does not fill them.
  EXPECT_EQ(game.progress().scores.seatsFilled, 16);
}

TEST(DebugPanel, TheFillKeepsToTheVenuesBlocks) {
  DebugGame game;
  game.use("All - 1");
  ASSERT_TRUE(waitForSeats(game));
  EXPECT_EQ(game.progress().scores.seatsFilled, 309);
  EXPECT_EQ(game.player().progress().unlocks.unlockedBlocks.size(), 18);
  // The last element in reverse is the highest block number, so neither the unlocks nor the filled
  // blocks run past block 18.
  EXPECT_EQ(*game.player().blocksFilled.blocks.rbegin(), 18);
}

TEST(DebugPanel, SetsEnergyClockAndZoomAndWipesEverything) {
  DebugGame game({.seatsFilled = 12});
  // A reference, so the expectations below read what the latest button left behind.
  const ConsumableData& held = game.player().consumableData;
  game.use("0 ZB");
  EXPECT_EQ(held.playerCredits + held.fiftyfifties, 0);
  game.use("8 ZB");
  EXPECT_EQ(held.playerCredits, 101);
  EXPECT_EQ(held.fiftyfifties, 5);

  game.use("now");
  game.use("+3");
  // The offset is read after a suspension, so it must outlast the game going away and coming back.
  game.suspendFor(1s);
  EXPECT_EQ(game.context().clock.vnTimeOffset(), 6h);
  ASSERT_TRUE(waitForSeats(game));

  game.touchDown(game.find("Zoom\nIn")->localToContent());
  game.run(3s);
  EXPECT_GT(game.modules().venue->savedCamera().pose().scale, 3.2);
  game.touchUp(game.find("Zoom\nIn")->localToContent());
  // Holding the button takes the scale past 3.2, and within a second of the release it settles
  // back to about 2.76.
  game.run(1s);
  EXPECT_NEAR(game.modules().venue->savedCamera().pose().scale, 2.76, 0.02);

  game.use("Clear");
  EXPECT_TRUE(game->lifecycle.isExitRequested());
  game.restart();
  // Zero seats read before the load has finished would say nothing about what was left in storage.
  ASSERT_TRUE(game.runUntil([&] { return game.context().venue.build.hasLoadedGame; }));
  EXPECT_EQ(game.progress().scores.seatsFilled, 0);
  EXPECT_TRUE(game.context().tutorial.isFirstStartup);
}

TEST(DebugPanel, OffersTheWheelAndTheDailyBonusByButtonOrByKey) {
  for (const bool byKey : {false, true}) {
    // A fresh game for each way in, so that what the buttons opened cannot satisfy the checks on
    // the keys.
    DebugGame game({.seatsFilled = 12});
    byKey ? game.press("d") : game.use("Daily");
    EXPECT_TRUE(game.runUntil([&] { return game.context().showing.hasInfoPopupOpen(); }, 3s));
    ASSERT_TRUE(waitForSeats(game));
    byKey ? game.press("e") : game.use("Wheel");
    EXPECT_TRUE(game.context().showing.wheelExists());
    EXPECT_FALSE(game.shows("debugPanel"));
  }
}

TEST(SimulatorKeys, MarkSeatsAndDropCans) {
  DebugGame game;
  Player& player = game.player();
  game.tapSeatHolding("a", 6);
  EXPECT_TRUE(player.prevA[6].isRight());

  // "w" works as a switch on the seat's entry in prevT: the first tap adds it, "t" moves it 30
  // minutes back, and the second "w" tap removes it.
  game.tapSeatHolding("w", 7);
  const EpochTime lockedAt = player.prevT.at(7);
  game.tapSeatHolding("t", 7);
  EXPECT_EQ(player.prevT.at(7), lockedAt - 30min);
  game.tapSeatHolding("w", 7);
  EXPECT_FALSE(player.prevT.contains(7));

  const auto& cans = game.modules().progression->bonusItem;
  // A release without a press gives nothing, so the 200 credits below come from the key going
  // down.
  game.keyUp("c");
  EXPECT_EQ(cans.outstandingCredits(), 0);
  game.press("c");
  EXPECT_EQ(cans.outstandingCredits(), 200);
}

TEST(NexusSim, GivesTheSimulatedDeviceItsFreeScreenInBothOrientations) {
  TestPlatform simulator({.device = "simulator", .window = Vec2(1280, 800)});
  const DisplayMetrics before = simulator->stage.metrics();
  // This call also changes the stage's metrics, which is why they are copied beforehand and read
  // again afterwards.
  const auto dimensions = getDimensions(simulator->stage, simulator->device, {2, 2});
  ASSERT_TRUE(dimensions);
  EXPECT_EQ(dimensions->current.screenOrigin, Vec2(-111, 0));
  EXPECT_EQ(dimensions->current.viewableContentSize, Vec2(2560, 1600));
  EXPECT_EQ(dimensions->other.screenOrigin, Vec2(-49.5, 0));
  EXPECT_EQ(dimensions->other.pixelSize, Vec2(800, 1205));

  const DisplayMetrics& after = simulator->stage.metrics();
  EXPECT_EQ(after.screenOrigin, Vec2(-111, 0));
  // The width beyond the viewable 2560 is 222.61; half of it is about 111.3, which matches the
  // origin of -111.
  EXPECT_NEAR(after.actualSize.x, 2782.61, 0.01);
  EXPECT_EQ(after.contentSize, before.contentSize);

  // Any other device, or the same size on a real one, is left alone.
  for (const auto& [device, window] :
       {std::pair("simulator", Vec2(720, 1152)), std::pair("tablet", Vec2(800, 1280))}) {
    // The first pair fails on its size alone and the second on its device alone, so both
    // conditions must hold together.
    TestPlatform other({.device = device, .window = window});
    const DisplayMetrics metrics = other->stage.metrics();
    EXPECT_FALSE(getDimensions(other->stage, other->device, {2, 2})) << device;
    EXPECT_EQ(other->stage.metrics().screenOrigin, metrics.screenOrigin);
  }
}

}  // namespace
}  // namespace vantoro
