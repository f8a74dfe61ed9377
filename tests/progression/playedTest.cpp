// The rewards and the pop-ups, reached as a player reaches them.

#include "player/shell.hpp"
#include "progression/rewardsGame.hpp"
#include "seating/unlockLimits.hpp"
#include "shared/state/showingGate.hpp"
#include "support/questionDriver.hpp"
#include "support/touchPlayer.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

// Seat 16 completes its row and the first block together, so one right answer has to bring every
// reward.
TEST(PlayedRewards, TheLastSeatOfABlockBringsCansTheWheelAndACertificate) {
  RewardsGame game({.seatsFilled = 15});
  ASSERT_TRUE(openSeat(game, 16));
  ASSERT_TRUE(answerRight(game));
  ASSERT_TRUE(game.waitFor("UI_Wheel_Frame"));
  EXPECT_EQ(game.progression().bonusItem.outstandingCredits(), 40) << "for the row";

  const Vec2 hub = game.find("wheelDisc")->localToContent();
  // A straight upward stroke to the right of the hub, long enough to set the wheel turning.
  game.drag(hub + Vec2{800, 500}, hub + Vec2{800, -500});
  ASSERT_TRUE(game.waitFor("wheelResult"));
  game.tap("wheelResult");
  ASSERT_TRUE(waitForSeats(game));

  const NotificationBubbles& bubbles = game.modules().overlay->notificationBubbles;
  const auto position = std::ranges::find(bubbles.ids(), BubbleId::ofAchievement(1));
  ASSERT_NE(position, bubbles.ids().end());
  // The position found among the ids picks the bubble, which works because both lists run in the
  // same order.
  game.tap(bubbles.getBubbles().at(position - bubbles.ids().begin()));
  EXPECT_TRUE(game.waitFor("Genius"));
}

TEST(PlayedRewards, AFilledBlockBringsOneWheelWhateverComesBetween) {
  using Interruption = std::function<void(RewardsGame&)>;
  // A failed assertion in here leaves only this function, and the test that called it goes on.
  const auto awaitHost = [](RewardsGame& game) {
    ASSERT_TRUE(game.runUntil([&] { return game.context().showing.hasInfoPopupOpen(); }));
  };
  const std::map<std::string, Interruption> interruptions{
      {"a crash at once", [](RewardsGame& game) { game.crashAndRestart(); }},
      {"leaving while the host explains",
       [&](RewardsGame& game) {
         awaitHost(game);
         game.restart();
       }},
      {"a reload while the host explains", [&](RewardsGame& game) {
         awaitHost(game);
         game.modules().shell.reloadScene();
       }}};

  for (const auto& [name, interrupt] : interruptions) {
    SCOPED_TRACE(name);
    RewardsGame game({.seatsFilled = 15});
    // The host explains a filled block only while this flag is unset and tutorials are on. Two of
    // the interruptions wait for that speech.
    game.player().explained(TutorialFlag::hasExplainedFillBlock, false);
    game.player().setSetting(Setting::isUsingTutorials, true);
    game.player().prevA[16].markRight(1);
    // Saved before the reload, so that the answer is on disk when the crash comes.
    game.player().saveGameData();
    game.modules().shell.reloadScene();
    // Interrupts once the block is recorded as filled. From here on the game can't take the block
    // for a new one, so the wheel still owed has to be remembered in some other way.
    ASSERT_TRUE(game.runUntil([&] { return game.player().blocksFilled.blocks.contains(1); }));
    interrupt(game);

    game.run(8s);
    // Depending on the interruption, either the wheel is already up or the host is still speaking
    // and has to be closed first.
    if (!game.context().showing.wheelExists()) {
      ASSERT_TRUE(closeHostPopup(game));
    }
    ASSERT_TRUE(game.waitFor("UI_Wheel_Frame"));
    const Vec2 hub = game.find("wheelDisc")->localToContent();
    game.drag(hub + Vec2{800, 500}, hub + Vec2{800, -500});
    ASSERT_TRUE(game.waitFor("wheelResult"));
    game.tap("wheelResult");
    game.run(1s);
    ASSERT_TRUE(waitForSeats(game));
    // Leaves time for a second wheel to appear, which would mean that the block was rewarded
    // twice.
    game.run(2s);
    EXPECT_FALSE(game.context().showing.wheelExists() || game.progression().wheel.wheelIsShowing());
  }
}

TEST(PlayedRewards, AWrongAnswerLeavesALockAndNoEnergy) {
  // 100 credits are enough to open one seat, but after the wrong answer not enough for another.
  RewardsGame game({.seatsFilled = 12, .credits = 100});
  ASSERT_TRUE(openSeat(game, 13));
  ASSERT_TRUE(answerWrong(game));

  ASSERT_TRUE(tapSeat(game, 13));
  ASSERT_TRUE(game.waitFor("cross"));
  // The seconds are left out because the lock is already running down.
  EXPECT_TRUE(game.showsTextContaining("5:59:"));
  game.tap("cross");
  ASSERT_TRUE(game.waitUntilGone("seatLock"));

  ASSERT_TRUE(tapSeat(game, 14));
  EXPECT_TRUE(game.waitFor("getZorbit"));
}

/// The seats that open the third block.
int thirdBlockLimit() {
  // Taken from the edition's own table, indexed by block number, so the tests follow the data if
  // the limits change.
  return unlockLimits(ReadyGame().player().seating.editPolyTable())[3];
}

/// Answers the seat that reaches the third block's limit, and waits for the block's stamp.
testing::AssertionResult reachThirdBlock(RewardsGame& game) {
  if (auto opened = openSeat(game, thirdBlockLimit()); !opened) return opened;
  if (auto answered = answerRight(game); !answered) return answered;
  return game.waitFor("stamp");
}

TEST(PlayedRewards, ABlockOpensWhenItsLimitIsReached) {
  // One seat short of the limit, so the next right answer opens the block.
  RewardsGame game({.seatsFilled = thirdBlockLimit() - 1});
  ASSERT_TRUE(reachThirdBlock(game));
  game.tap(game.besidePanel());
  EXPECT_TRUE(openSeat(game, game.player().seating.seatsOfBlock(3).front().number));
}

TEST(PlayedRewards, ANewDaysBonusWaitsForAStampShownAgainAndComesOnceTheBlockIsTaken) {
  RewardsGame game({.seatsFilled = thirdBlockLimit() - 1});
  ASSERT_TRUE(reachThirdBlock(game));
  // 30 hours later it is a new day and a bonus is due, but the stamp was never dismissed and has
  // to come back first.
  game.restart(30h);
  ASSERT_TRUE(game.waitFor("stamp"));
  game.run(3s);
  EXPECT_FALSE(game.find("bonusPanel")) << "The host never speaks over another pop-up.";

  // Dismissing the stamp takes the block and lets the waiting bonus appear.
  game.tap(game.besidePanel());
  EXPECT_TRUE(game.waitFor("bonusPanel"));
  EXPECT_TRUE(game.player().progress().unlocks.unlockedBlocks[3]);
  EXPECT_TRUE(TouchPlayer(game).settle());
  EXPECT_FALSE(game.find("stamp") || game.find("bonusPanel"));
}

TEST(PlayedRewards, LeavingWhileTheHostExplainsTheFirstRowPaysItOnce) {
  using Leaving = std::function<void(RewardsGame&)>;
  const std::map<std::string, Leaving> ways{
      {"quitting", [](RewardsGame& game) { game.restart(); }},
      {"being ended in the background",
       [](RewardsGame& game) {
         game.suspend();
         game.crashAndRestart();
       }},
      {"coming back to the host",
       [](RewardsGame& game) {
         game.suspend();
         game.resume();
         ASSERT_TRUE(closeHostPopup(game));
         game.run(5s);
       }},
  };

  for (const auto& [name, leave] : ways) {
    SCOPED_TRACE(name);
    RewardsGame game({.seatsFilled = 3});
    // Makes this the first row the host explains, so its reward is held back until he has spoken.
    game.player().explained(TutorialFlag::hasExplainedFillRow, false);
    ASSERT_TRUE(openSeat(game, 4));
    ASSERT_TRUE(answerRight(game));
    ASSERT_TRUE(game.runUntil([&] { return game.context().showing.hasInfoPopupOpen(); }));
    // Read while the host is speaking, after the answer itself has been settled. The difference is
    // then the row's reward alone: 40 for four seats.
    const int before = game.credits();
    leave(game);
    ASSERT_TRUE(waitForVenue(game));
    // Cans may still be on their way after this, which is why the outstanding credits are added to
    // the balance.
    game.run(2s);
    EXPECT_EQ(game.credits() + game.progression().bonusItem.outstandingCredits(), before + 40);
  }
}

TEST(PlayedRewards, TheOtherPopupsAnswerTheRemoteControl) {
  RewardsGame game({.seatsFilled = 12, .credits = 50}, {.device = "tv"});
  Progression& progression = game.progression();
  // The pause before the key lets the pop-up finish opening, and the one after it lets the pop-up
  // close. No question may be left open behind it either.
  const auto leaveBy = [&](const std::string& key, std::string_view popup) {
    game.run(1s);
    ASSERT_TRUE(game.shows(popup));
    game.press(key);
    game.run(1s);
    EXPECT_FALSE(game.find(popup) || game.context().showing.hasQuestionPopUpOpen()) << popup;
  };
  progression.achievementPopUp.open(1);
  leaveBy("center", "certificate");
  progression.strip.getButtons().front()->firePress();
  leaveBy("back", "getZorbit");
  // The same block and the same key are used twice. With false the pop-up just closes and block 5
  // stays locked; with true the key unlocks it.
  progression.unlockBlockPopUp.open({5, "Rivers", 57, false});
  leaveBy("center", "blockLock");
  EXPECT_FALSE(game.player().progress().unlocks.unlockedBlocks[5]);
  progression.unlockBlockPopUp.open({5, "Rivers", 57, true});
  leaveBy("center", "blockLock");
  EXPECT_TRUE(game.player().progress().unlocks.unlockedBlocks[5]);
}

}  // namespace
}  // namespace vantoro
