/*
 * Tests the ticker at two levels. The first fixture drives a bare queue of lines pass by pass,
 * with no screen and no clock. The second runs the whole overlay on a simulated screen, where
 * lines change as time is run forward, and checks texts, badges and the tips behind them. Both
 * levels share the friends' history: the ticker reads its events from there and writes back to it
 * when an event has been used up, so several tests check the history after the lines have
 * scrolled.
 */
#include <gmock/gmock.h>

#include "overlay/base/blindLayout.hpp"
#include "overlay/ticker/friendsLines.hpp"
#include "overlay/ticker/ticker.hpp"
#include "overlay/ticker/tickerQueue.hpp"
#include "platform/files/files.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/net/connectivity.hpp"
#include "support/overlayRig.hpp"

namespace vantoro {
namespace {

using testing::Contains;
using testing::Not;

struct TickerQueueTest : testing::Test {
  /// The texts of the passes, up to so many.
  std::string play(int passes = 100) {
    // Each text is read before finishPass, which may change the active line. The limit on passes
    // stops the loop even if the queue never runs dry.
    std::string played;
    for (; passes > 0 && queue.active(); --passes, queue.finishPass())
      played += queue.active()->text;
    return played;
  }

  // Declared before the queue, which is built on it and later marks used events in it.
  std::vector<FriendsHistoryItem> history;
  TickerQueue queue{history};
};

// With lives of 1 a line comes round a second time, so b scrolls twice, while T, which sets none,
// scrolls once. The line "2" has cycles of 2 as well and scrolls four times in all.
TEST_F(TickerQueueTest, TheNewestGoesNextAndTipsComeRoundOnceMoreUnlessWithdrawn) {
  queue.start({{.text = "a", .lives = 1},
               {.text = "b", .lives = 1},
               {.text = "c", .lives = 1},
               {.text = "T"}});
  // False because "a" is already active and the new line has to wait; the last check gets true
  // from a queue that has run dry.
  EXPECT_FALSE(queue.add({.text = "1"}));
  queue.add({.text = "2", .lives = 1, .cycles = 2});
  EXPECT_EQ(play(2), "a2");
  // One that waits and one that has had its first pass.
  queue.withdraw("c");
  // Here "a" has scrolled once and loses its second pass, whereas "c" never appears at all.
  queue.withdraw("a");
  EXPECT_EQ(play(), "221bT2b");
  EXPECT_TRUE(queue.add({.text = "now"}));
}

TEST_F(TickerQueueTest, NewsTakesTurnsUntilItIsWithdrawn) {
  // Five plain lines leave enough between the news passes to show the alternation, and two more
  // after the news has gone.
  queue.start({{.text = "a"}, {.text = "b"}, {.text = "c"}, {.text = "d"}, {.text = "e"}});
  queue.add(TickerItem::news("N", 1, {}));
  // The same news added again must not double it: two entries would break the pattern of one N
  // after each plain line.
  queue.add(TickerItem::news("N", 1, {}));
  EXPECT_EQ(play(4), "aNbN");
  // Retiring does not cut the news off at once: one more N follows c, then d and e run without it.
  queue.retireNews();
  EXPECT_EQ(play(), "cNde");
}

TEST_F(TickerQueueTest, SpendsTheRightEventAfterTheHistoryHasChanged) {
  history = {{.player_id = "7", .id = 1}};
  queue.add({.text = "x", .event = history[0]});
  // The insertion moves event 1 from index 0 to index 1 and may reallocate the vector, so a stored
  // index or pointer would go wrong. Both events have the same player, which leaves the id to tell
  // them apart.
  history.insert(history.begin(), {.player_id = "7", .id = 2});
  play();
  EXPECT_EQ(history[0].lives, std::nullopt);
  EXPECT_EQ(history[1].lives, TickerItem::spent);
}

struct TickerTest : testing::Test {
  TickerTest() {
    // The id holds a path separator on purpose of the badge test below: a friend with a photo
    // whose id cannot serve as a plain file name.
    rig.login.social.quizFriendsTable = {
        {.id = "../f", .player_id = "7", .name = "Ada", .hasPhoto = true}};
  }

  // Gives an event that counts as news at 2h; tests change one field at a time. The # in the
  // string is where the friend's name goes.
  FriendsHistoryItem event(Seconds age) const {
    const EpochTime time = screen.clock.now() - age;
    return {.type = HistoryEventType::achievement,
            .player_id = "7",
            .facebook_id = "../f",
            .game = "Ondrela",
            .time = time,
            .server_time = time,
            .string = "# won"};
  }
  // Runs the screen until the text differs from the present one, so equal lines in a row count as
  // one. An empty ticker gives "none". The check is an EXPECT because ASSERT cannot be used in a
  // function that returns a value.
  std::string nextLine() {
    const auto line = rig.bar.tickerText();
    EXPECT_TRUE(screen.runUntil([&] { return rig.bar.tickerText() != line; }));
    return rig.bar.tickerText().value_or("none");
  }

  // The order of these members matters: the rig is built on the screen, and phrases refers into
  // the rig.
  ScreenDriver screen;
  OverlayRig rig{screen};
  const Phrases& phrases = rig.context.phrases;
};

TEST_F(TickerTest, AgesRoundToTheirUnitAndAreNeverNegative) {
  struct Case {
    Seconds age;
    const char* phrase;
    int number;
  };
  // 90s is 1.5 minutes and rounds up to 2, 59h is about 2.46 days and rounds down to 2, and an
  // event 30s in the future counts as 0 seconds old.
  for (const auto& [age, phrase, number] :
       {Case{-30s, "sAgo", 0}, Case{59s, "sAgo", 59}, Case{90s, "mAgo", 2}, Case{1h, "hAgo", 1},
        Case{59h, "dAgo", 2}}) {
    EXPECT_EQ(ageText(age, phrases), " (" + phrases.fill(phrase, number) + ")");
  }
}

// A function pointer is enough for each change, since the lambdas capture nothing.
TEST_F(TickerTest, LeavesOutEventsThatAreNotNews) {
  using Change = void (*)(FriendsHistoryItem&);
  const auto isShown = [&](Seconds age, Change change) {
    FriendsHistoryItem item = event(age);
    change(item);
    return friendsLine(item, rig.login, rig.context.catList.startUp(), screen.clock.now())
        .has_value();
  };
  const Change cameBack = [](auto& item) { item.type = HistoryEventType::cameBack; };
  // A friend's return is told only after a longer absence from the news: 48h passes and 2h does
  // not, though 2h is fine for an achievement.
  EXPECT_TRUE(isShown(48h, cameBack));
  EXPECT_FALSE(isShown(2h, cameBack));
  // The remaining cases each spoil one thing: an event already used, a player outside the friends
  // table, a game the catalogue lacks, and an empty server time.
  EXPECT_FALSE(isShown(2h, [](auto& item) { item.lives = TickerItem::spent; }));
  EXPECT_FALSE(isShown(2h, [](auto& item) { item.player_id = "8"; }));
  EXPECT_FALSE(isShown(2h, [](auto& item) { item.game = "Nowhere"; }));
  EXPECT_FALSE(isShown(2h, [](auto& item) { item.server_time = {}; }));
}

TEST_F(TickerTest, PutsTheFriendsNameInEachPlaceForItOrInFront) {
  // The first string has two places for the name and both are filled. The second has none, so the
  // name goes in front, and the string brings its own space. The @ is left alone.
  for (const auto& [string, text] :
       {std::pair{"# beat # @ 3", "Ada beat Ada @ 3"}, {" won @ home", "Ada won @ home"}}) {
    FriendsHistoryItem item = event(2h);
    item.string = string;
    const auto line =
        friendsLine(item, rig.login, rig.context.catList.startUp(), screen.clock.now());
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->text, text);
  }
}

TEST_F(TickerTest, EachLineScrollsWithItsBadge) {
  rig.player.friendsHistory = {event(2h)};
  rig.build();
  EXPECT_THAT(rig.overlay.tips.getTips(), Contains(*rig.bar.tickerText()));
  rig.bar.addAchievementToTicker("Bravo");
  EXPECT_EQ(nextLine(), "Bravo");
  // The text changes when a line starts, but its badge is checked after another second of
  // scrolling.
  screen.run(1s);
  EXPECT_TRUE(screen.shows("achievementBadge") && !screen.shows("hostBadge"));

  EXPECT_EQ(nextLine(), "Ada won" + ageText(2h, phrases));
  screen.run(1s);
  EXPECT_FALSE(screen.shows("friendBadge")) << "the id is no plain file name";
  // Moves on to the line after the friend's, because the event is marked spent when its pass is
  // over.
  nextLine();
  EXPECT_EQ(rig.player.friendsHistory[0].lives, TickerItem::spent);
}

// With nothing to scroll the ticker stands idle, and a line that wakes it starts where the
// build's first line started, as far in as that line was long: here at the strip's left end.
TEST_F(TickerTest, ALineThatWakesAnIdleTickerShowsAtOnce) {
  if (rig.context.clock.isTuesday()) GTEST_SKIP() << "the Tuesday line keeps the ticker busy";
  const BlindLayout layout(rig.context.stage.metrics(), false);
  const auto bar = rig.context.stage.root().add<Group>();
  // A separate Ticker with a tip source that returns nothing; the rig's own bar would start with
  // tips.
  Ticker ticker(rig.context, rig.player, rig.ads, layout, *bar, *bar->add<Group>(),
                [] { return std::vector<std::string>(); });
  ASSERT_FALSE(ticker.text());
  ticker.add({.kind = TickerItem::Kind::achievement, .text = "Bravo"});
  EXPECT_EQ(ticker.text(), "Bravo");
  const auto line = screen.find("ticker");
  ASSERT_TRUE(line);
  EXPECT_NEAR(line->x, -layout.ticker.width() / 2, 0.01);
}

TEST_F(TickerTest, ANewHistoryQueuesEveryEventThatHasNotRunOutAgain) {
  rig.player.friendsHistory = {event(2h)};
  rig.build();
  rig.bar.addAchievementToTicker("Bravo");
  // Queues the event a second time, ahead of "Bravo", which is itself ahead of the copy from the
  // build. That gives the order event, "Bravo", event.
  rig.bar.updateTickerHistory();
  const std::string line = "Ada won" + ageText(2h, phrases);
  EXPECT_EQ(nextLine(), line);
  EXPECT_EQ(nextLine(), "Bravo");
  EXPECT_EQ(nextLine(), line);
  // The first copy's pass is enough to spend the event, even while the second is on screen.
  EXPECT_EQ(rig.player.friendsHistory[0].lives, TickerItem::spent);
  rig.bar.updateTickerHistory();
  EXPECT_NE(nextLine(), line);
}

TEST_F(TickerTest, DownloadedPicturesBecomeBadgesAndAPhotoLeavesWithItsLine) {
  const auto download = [&](const char* file, Directory directory) {
    return screen->files.copy("images/News.png", Directory::resources, file, directory);
  };
  ASSERT_TRUE(download("friend42.png", Directory::documents));
  ASSERT_TRUE(download("campaign.png", Directory::temporary));
  // The event and the friends table must carry the same id, which also matches the 42 in the
  // picture's file name.
  rig.login.social.quizFriendsTable[0].id = "42";
  rig.player.friendsHistory = {event(2h)};
  rig.player.friendsHistory[0].facebook_id = "42";
  rig.build();
  nextLine();
  screen.run(1s);
  EXPECT_TRUE(screen.shows("friend42"));

  rig.bar.setTickerPlaymobImage("campaign.png");
  // A name with a path in it is ignored and leaves the earlier picture in place, as the campaign
  // badge below shows.
  rig.bar.setTickerPlaymobImage("../campaign.png");
  rig.overlay.tips.setCharityTip("Play for a good cause");
  EXPECT_EQ(nextLine(), "Play for a good cause");
  screen.run(1s);
  EXPECT_TRUE(screen.shows("campaign"));
  EXPECT_FALSE(screen.shows("friend42"));
}

TEST_F(TickerTest, AFailedCheckInIsToldOnce) {
  rig.login.account.hasLoggedIn = true;
  rig.build();
  rig.context.connectivity.reportOffline();
  rig.context.connectivity.reportOffline();
  EXPECT_EQ(nextLine(), phrases("oops") + " " + phrases("failAuth"));
  EXPECT_THAT(rig.overlay.tips.getTips(), Contains(nextLine()));
}

// Each tip runs twice in a round, and when every line has run out the next round begins with the
// tips as they then suit the player; the log-in tips leave at once when the player logs in.
TEST_F(TickerTest, TipsSuitThePlayerAndComeRoundAgainButLoginTipsEndWithALogIn) {
  Tips& tips = rig.overlay.tips;
  const std::string loginTip = phrases("tip15");
  EXPECT_THAT(tips.getTips(), testing::AllOf(Contains(loginTip), Not(Contains(phrases("tip16")))));

  rig.build();
  // The collected lines start with the one on screen now, so a log-in tip already scrolling would
  // spoil the check below.
  ASSERT_NE(rig.bar.tickerText(), loginTip);
  rig.login.account.hasLoggedIn = true;
  tips.removeLoginTips();
  // Room for three rounds of two runs per tip. More than two showings of tip2 prove that a second
  // round has begun, and no "none" among the lines means no gap between rounds.
  std::vector<std::string> lines{*rig.bar.tickerText()};
  while (lines.size() < 3 * 2 * tips.getTips().size()) lines.push_back(nextLine());
  EXPECT_THAT(lines, Not(Contains("none")));
  EXPECT_THAT(lines, Not(Contains(loginTip)));
  EXPECT_THAT(lines, Contains(phrases("tip2")).Times(testing::Gt(2)));
  EXPECT_TRUE(screen.shows("hostBadge"));

  tips.setCharityTip("old");
  tips.setCharityTip("new");
  // A campaign tip stands in the list twice, and a newer one replaces both entries.
  EXPECT_THAT(tips.getTips(), testing::AllOf(Contains("new").Times(2), Not(Contains("old")),
                                             Not(Contains(loginTip))));
}

// The list handed out is the one a later campaign or log-in changes.
TEST_F(TickerTest, TheTipsHandedOutFollowLaterCampaignsAndTheLogIn) {
  Tips& tips = rig.overlay.tips;
  // Bound by reference and read again after each change without another getTips call; a copy would
  // keep the old tips.
  const std::vector<std::string>& held = tips.getTips();
  ASSERT_THAT(held, Contains(phrases("tip15")));
  tips.setCharityTip("old");
  tips.setCharityTip("new");
  tips.removeLoginTips();
  EXPECT_THAT(held, testing::AllOf(Contains("new").Times(2), Not(Contains("old")),
                                   Not(Contains(phrases("tip15"))), Contains(phrases("tip2"))));
  // An empty optional takes the campaign tip out altogether.
  tips.setCharityTip(std::nullopt);
  EXPECT_THAT(held, Not(Contains("new")));
}

}  // namespace
}  // namespace vantoro
