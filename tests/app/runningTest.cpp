/*
 * Drives a whole game through leaving and coming back, reminders, push messages, keys and
 * rebuilds, and reads the results from player state, alerts and the fake services. Each test
 * starts from a ReadyGame, already in its venue, and moves a simulated clock by running, stepping
 * or suspending. After a restart or a rebuild the tests wait for the venue again before they read
 * anything that the load restores.
 */
#include <gmock/gmock.h>

#include "app/gameShell.hpp"
#include "app/modules/shellEvents.hpp"
#include "app/services/noticeHandler.hpp"
#include "platform/alerts/alerts.hpp"
#include "platform/core/deliveries.hpp"
#include "platform/device/lifecycle.hpp"
#include "player/profile.hpp"
#include "player/shell.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/backKey.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/state/venueState.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

int credits(const GameDriver& game) {
  return game.player().consumableData.playerCredits;
}

// The pay is two credits for each 72 seconds. Ten such spans away make 100 into 120, and the three
// seconds of play that follow must not pay them again. The same span spent closed makes 140, and
// one more span in play makes 142, so all three ways share one rate.
TEST(Absence, IsPaidForOnceWhetherSuspendedOrClosed) {
  ReadyGame game({.seatsFilled = 12, .credits = 100});
  game.suspendFor(10 * 72s);
  game.run(3s);
  EXPECT_EQ(credits(game), 120);
  game.suspendFor(1s);
  game.restart(10 * 72s);
  ASSERT_TRUE(waitForVenue(game));
  EXPECT_EQ(credits(game), 140);
  game.run(72s);
  EXPECT_EQ(credits(game), 142);
}

// The counter is changed only in memory, so finding 2 after a crash proves that the suspend wrote
// it. The second half returns after 24 hours: the splash must be gone, and the day counts as the
// second new day but the first of the daily bonus.
TEST(Absence, SavesBeforeItsCoverGoesUpAndCountsANewDay) {
  ReadyGame game({.seatsFilled = 12});
  game.modules().shell.setShouldShowSplash(true);
  sessionOf(game.player()).sessionAnswersRight = 1;
  game.progress().counters.numOfIWinsUsed = 2;
  game.suspend();
  EXPECT_TRUE(game.shows("splash"));
  EXPECT_EQ(game.player().playerHistory.back().type, HistoryEventType::endedSession);
  game.crashAndRestart();
  ASSERT_TRUE(waitForVenue(game));
  EXPECT_EQ(game.progress().counters.numOfIWinsUsed, 2);

  game.modules().shell.setShouldShowSplash(true);
  game.suspendFor(24h);
  EXPECT_FALSE(game.find("splash"));
  EXPECT_EQ(game.player().progress().days.dailyBonusDay, 1);
  EXPECT_EQ(game.player().progress().days.newDayCount, 2);
}

// A touch that sends the game away may be the last thing that it ever does.
TEST(Absence, IsSavedAtTheSuspendItself) {
  // The open delivery is held to the end of the test, so the suspend happens inside a touch that
  // has not finished. The file is read with no step in between, because a save put off until the
  // delivery closes would come too late.
  ReadyGame game({.seatsFilled = 12});
  const auto touch = game->deliveries.open();
  game.progress().counters.numOfIWinsUsed = 2;
  game.player().saveGameData();
  game.suspend();
  EXPECT_EQ(loadProfile(game.context().jsonHandler)["numOfIWinsUsed"], Json(2));
}

// Each of the first 30 frames is followed by a suspend of one second, so the interruption falls on
// every early stage of the load. The first pass goes through a restart, the second through a
// rebuild in the running game.
TEST(Absence, AtAnyFrameOfALoadOrARebuildStillLeadsToTheVenue) {
  ReadyGame game({.seatsFilled = 12});
  for (const bool isRebuild : {false, true}) {
    isRebuild ? game.modules().shell.debugReloadGame() : game.restart();
    for (int frame = 0; frame < 30; ++frame) {
      game.step();
      game.suspendFor(1s);
    }
    ASSERT_TRUE(waitForVenue(game));
    EXPECT_TRUE(game.context().venue.build.hasLoadedGame);
    EXPECT_TRUE(game.player().energy.state().canUpdateZBBar);
    EXPECT_EQ(game.progress().scores.seatsFilled, 12);
  }
}

TEST(Reminders, WaitOnlyWhileAwayAndTheDailyOneOnlyOnce) {
  // With the offset of two hours the game starts at 08:00 local time on a Saturday. The second
  // notice is therefore due on Tuesday the 11th at 06:00 UTC, which is 08:00 for the player.
  ReadyGame game({}, {.start = fromUtcDate({2025, 3, 8, 6}), .utcOffset = 2h});
  const auto& scheduled = game.fakes.localNotices.scheduled;
  game.suspend();
  ASSERT_EQ(scheduled.size(), 2U);
  EXPECT_EQ(scheduled[0].delay, 24h);
  EXPECT_EQ(game.clock.now() + scheduled[1].delay, fromUtcDate({2025, 3, 11, 6}));
  game.resume();
  EXPECT_TRUE(scheduled.empty());

  game.restart();
  ASSERT_TRUE(waitForVenue(game));
  game.suspend();
  EXPECT_EQ(scheduled.size(), 1U);

  // Weekdays count from Sunday as 1, so 3 is Tuesday. At 7 o'clock on Tuesday the 4th the same
  // morning still counts, but at 8 it has passed and the answer is the 11th. Sunday the 2nd leads
  // to the 4th.
  EXPECT_EQ(nextTuesdayMorning({.day = 4, .hour = 7, .weekday = 3}).day, 4);
  EXPECT_EQ(nextTuesdayMorning({.day = 4, .hour = 8, .weekday = 3}).day, 11);
  EXPECT_EQ(nextTuesdayMorning({.day = 2, .weekday = 1}).day, 4);
}

TEST(PushMessages, FollowTheFirstRuleThatFits) {
  ReadyGame game({},
                 {.settings = Json::object({{"gamethriveKey", "key"}}),
                  .launchUrl = "vantoro://",
                  .prepare = [](FakeServices& fakes) { fakes.localNotices.pushToken = "token"; }});
  EXPECT_EQ(game.app().shell().notices().registration().endpoint, "token");
  // Delivers one message and returns the title of the alert that it raised, or an empty text when
  // there was none. The alert is answered at once, so that it cannot be taken for the answer to
  // the next message.
  const auto titleFor = [&](const PushMessage& message) {
    game.fakes.push.messageReceived.emit(message);
    game.step();
    const Alert* alert = game->alerts.current();
    const std::string title = alert != nullptr ? alert->title : "";
    if (alert != nullptr) game.answerAlert(1);
    return title;
  };
  const Phrases& phrases = game.context().phrases;
  EXPECT_EQ(titleFor({"Hi", {{"discount", ""}}, false}), phrases("discount"));
  EXPECT_EQ(titleFor({"Hi", {{"bonusCredits", ""}}, false}), "");
  EXPECT_EQ(titleFor({"Hi", {{"bonusCredits", "5000"}}}), phrases("freeToken"));
  EXPECT_EQ(credits(game), 900);
  // This message fits two rules, and the title shows that playGame goes before news.
  EXPECT_EQ(titleFor({"Hi", {{"playGame", "None"}, {"news", ""}}}), phrases("likeToPlay"));
  // Both links arrive the same way, but only the web link may reach the opener; the file link must
  // be dropped.
  titleFor({"Hi", {{"news", ""}, {"link", "file:///etc/passwd"}}});
  titleFor({"Hi", {{"news", ""}, {"link", "https://example.org/"}}});
  EXPECT_THAT(game.fakes.urlOpener.opened, testing::ElementsAre("https://example.org/"));
}

TEST(BackKey, GoesToThePopupThenThePageThenAsksWhetherToLeave) {
  ReadyGame game({.seatsFilled = 12});
  BackKey& backKey = game.context().backKey;
  std::string heard;
  // Each handler clears itself when called, as a closing popup or page would. The three presses
  // therefore find the popup, then the page, then nothing, and the last one raises the question
  // about leaving.
  backKey.pressPopupBackKey.set([&] {
    heard += "popup ";
    backKey.pressPopupBackKey.clear();
  });
  backKey.backButtonFunction.set([&] {
    heard += "page";
    backKey.backButtonFunction.clear();
  });
  for (const char* key : {"back", "b", "buttonB"}) game.press(key);
  EXPECT_EQ(heard, "popup page");
  game.answerAlert("NO");
  EXPECT_FALSE(game->lifecycle.isExitRequested());
  game.press("back");
  game.answerAlert("YES");
  EXPECT_TRUE(game->lifecycle.isExitRequested());
}

TEST(MenuKeys, DependOnTheDevice) {
  for (const auto& [device, expected] :
       std::map<std::string, int>{{"tv", 2}, {"firetv-stick", 1}, {"ipad", 0}}) {
    ReadyGame game({}, {.device = device});
    // Two keys are pressed, so 2 means that both open the menu, 1 that one of them does, and 0
    // that the device ignores them.
    int toggles = 0;
    game.scope().listen(game.modules().events.menuKey, [&] { ++toggles; });
    game.press("menu");
    game.press("mediaPlayPause");
    EXPECT_EQ(toggles, expected) << device;
  }
}

TEST(Reloading, WaitsUntilThePlayerIsFree) {
  ReadyGame game({.seatsFilled = 12});
  // The answer is changed behind the venue's back, so the count of seats stays at 12 until a
  // rebuild works it out again. That makes 13 the sign that the reload has happened.
  game.player().prevA[13].markRight(1);
  Scope share(game.context().scheduler);
  game.context().showing.claim(share, Cover::share);
  game.modules().shell.reloadSceneWhenReady();
  game.run(3s);
  EXPECT_EQ(game.progress().scores.seatsFilled, 12);
  // Clearing the scope gives up the claim on the screen, which is all that the waiting reload
  // needs; it is not requested a second time.
  share.clear();
  game.run(1100ms);
  EXPECT_EQ(game.progress().scores.seatsFilled, 13);
}

TEST(Reloading, AResetRebuildsAnEmptyVenue) {
  // Both values differ from those of a new player, so 0 seats and 800 credits can only come from
  // the reset.
  ReadyGame game({.seatsFilled = 40, .credits = 350});
  game.modules().shell.confirmedReset();
  game.step();
  ASSERT_TRUE(waitForVenue(game));
  EXPECT_EQ(game.progress().scores.seatsFilled, 0);
  EXPECT_TRUE(game.context().tutorial.isFirstStartup);
  EXPECT_EQ(credits(game), 800);
}

}  // namespace
}  // namespace vantoro
