/*
 * Seeds scores, history or downloaded content into a saved game, opens the tab that shows it, and
 * shoots the page while it moves, at rest or scrolled to its end. Seeding comes before openTab, so
 * that the page finds its data when it opens. Where a television's page is worked by the remote or
 * ends differently, the test branches on isTelevision().
 */
#include "overlay/overlay.hpp"
#include "platform/display/scrollView.hpp"
#include "platform/files/files.hpp"
#include "player/player.hpp"
#include "screens/screens.hpp"
#include "screenshots/tour.hpp"
#include "support/contentStoreStandIn.hpp"
#include "support/friendsServer.hpp"
#include "support/remoteDriver.hpp"
#include "support/savedGame.hpp"
#include "support/screensDriver.hpp"

// The score board and the timeline, with friends and without.

namespace vantoro {
namespace {

/// What the board showed last time, from which it counts up to the friends' rows.
void rememberOlderScores(Player& player) {
  // Call it after the friends are seeded: it copies their rows, and with none there the loop has
  // nothing to age.
  player.prevScores = player.friendsScores;
  for (ScoreRow& row : player.prevScores) {
    row.total -= 30;
    // Entry 3 drops by 4 but stops at 0, so 9 becomes 5 and 2 becomes 0. Rows without that entry
    // are left as they are.
    if (row.scores.has(3)) row.scores[3] = std::max(0, row.scores[3] - 4);
  }
}

TEST_P(Tour, ScoresWithFriends) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 40});
  // The number of friends goes with the six down presses further on, which have to end on the last
  // row; change both together.
  seedFriends(game, {.friends = 6});
  rememberOlderScores(game.player());
  ASSERT_TRUE(openTab(game, TabKind::scores));
  // Shot with no game time in between, while the board is still counting up from the older scores.
  shoot("scores-counting");
  game.run(20s);
  EXPECT_FALSE(game.modules().screens->highscoresScreen.getIsAnimating());
  shoot("scores-friends");
  if (!isTelevision()) return;
  // The remote walks down the rows as the board shows them, and on past the last to its foot.
  pressKeys(game, {"left", "down", "down", "down", "down", "down", "down"});
  shoot("scores-last-row");
  pressKeys(game, {"down", "down"});
  shoot("scores-foot");
}

TEST_P(Tour, ScoresOffline) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 37});
  ASSERT_TRUE(openTab(game, TabKind::scores));
  game.run(3s);
  shoot("scores-offline");
  if (isTelevision()) return;  // The page has no incentive there.
  const Vec2 middle = game.visibleBounds().center();
  // The drag covers 800 units along y in 600 ms; the two seconds after it let the page come to
  // rest.
  game.drag(middle + Vec2{0, 300}, middle - Vec2{0, 500}, 600ms);
  game.run(2s);
  shoot("scores-incentive");
}

TEST_P(Tour, TimelineFeed) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 40});
  seedFriends(game, {.friends = 3});
  // The feed is dated from the game's clock, not the machine's, so the ages shown do not depend on
  // when the test runs.
  game.player().friendsHistory = sampleFeed(game.clock.now(), 3);
  ASSERT_TRUE(openTab(game, TabKind::timeline));
  game.run(1s);
  shoot("timeline-feed");
}

TEST_P(Tour, TimelineOwnHistory) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 40});
  Player& player = game.player();
  // These events go through the player's own save and no friends are seeded, unlike the feed
  // above.
  player.saveHistoryEvent({.name = "Prize wheel",
                           .value = "# won 200 Zorbit on the prize wheel",
                           .type = HistoryEventType::wheelPrize});
  player.saveHistoryEvent({.name = "Block",
                           .value = "unlocked the block Circus",
                           .type = HistoryEventType::blockUnlocked,
                           .id = 2});
  ASSERT_TRUE(openTab(game, TabKind::timeline));
  game.run(1s);
  shoot("timeline-own");
}

TEST_P(Tour, CatalogueWithNews) {
  ContentStoreStandIn store;
  GameDriver& game =
      start({.settings = store.settings(),
             .documents = {
                 {"catListDownload.json", ContentStoreStandIn::catalogueText()},
                 {ContentStoreStandIn::downloadedBanner, ContentStoreStandIn::bannerPicture()}}});
  startSavedGame(game, {.seatsFilled = 40});
  ASSERT_TRUE(game.context().platform.files.write(
      "promo_Mirrowen.png", ContentStoreStandIn::advertPicture(), Directory::temporary));
  ASSERT_TRUE(openTab(game, TabKind::catalogue));
  HeaderItems& bar = game.modules().overlay->headerItems;
  // The ticker may be on another line when the tab opens, so the test waits for the store's news
  // line before it shoots.
  ASSERT_TRUE(game.runUntil([&] { return bar.tickerText() == ContentStoreStandIn::newsLine; }));
  game.run(1500ms);
  shoot("catalogue-news");
  // The screen hands out its list as const, while scrolling needs a mutable view.
  auto& view = const_cast<ScrollView&>(*game.modules().screens->catalogueScreen.listView());
  // A television's list runs on past its end, so that the cursor can bring up the last banner.
  const auto banners = game.modules().screens->catalogueScreen.getButtons();
  ASSERT_FALSE(banners.empty());
  // A television's target is worked out from the last banner: at y -900 it would be 300 + 900 =
  // 1200. Elsewhere the list's own lower limit serves. The check above matters, since back() on an
  // empty list is undefined.
  view.scrollTo(isTelevision() ? 300 - banners.back()->y : view.minOffset(), 500ms);
  game.run(1s);
  shoot("catalogue-end");
}

}  // namespace
}  // namespace vantoro
