#include <gmock/gmock.h>

#include "platform/display/scrollView.hpp"
#include "player/player.hpp"
#include "screens/screens.hpp"
#include "screens/timeline/timeline.hpp"
#include "server/server.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/phrases.hpp"
#include "support/contextDriver.hpp"
#include "support/friendsServer.hpp"
#include "support/savedGame.hpp"
#include "support/screensDriver.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;

TEST(Timeline, AgesAreInTheLargestUnitThatFitsAndNeverNegative) {
  ContextDriver driver;
  const Phrases& phrases = driver.context().phrases;
  // The unit is picked from the exact age and the number is rounded afterwards. 3599s is still
  // short of an hour, so it is counted in minutes, and 59.98 becomes 60m; 86399s likewise gives
  // 24h and not 1d. A time in the future counts as 0s.
  const std::pair<Seconds, std::string> cases[] = {
      {59s, "59s ago"},    {60s, "1m ago"}, {3599s, "60m ago"}, {3600s, "1h ago"},
      {86399s, "24h ago"}, {24h, "1d ago"}, {240h, "10d ago"},  {-120s, "0s ago"},
  };
  for (const auto& [age, text] : cases) EXPECT_EQ(ageText(phrases, age), text) << age.count();
}

TEST(Timeline, TheOwnTextPutsThePlayerInPlaceOfEachMarkOrFirst) {
  // Every # gives way to the name. Without one, the name and a space go in front, and a full stop
  // closes the sentence in each case.
  EXPECT_EQ(ownText({.value = "# won 40 on the wheel"}, "You"), "You won 40 on the wheel.");
  EXPECT_EQ(ownText({.value = "unlocked Circus"}, "You"), "You unlocked Circus.");
  EXPECT_EQ(ownText({.value = "# beat #"}, "You"), "You beat You.");
}

TEST(TimelinePage, TheFeedListsFriendsAndTheOwnEventsThatHaveATextAndAPlace) {
  ReadyGame game({.seatsFilled = 40});
  seedFriends(game, {.friends = 3});
  const EpochTime now = game.clock.now();
  auto feed = sampleFeed(now, 3);
  using Type = HistoryEventType;
  const FriendsHistoryItem base{.facebook_id = friendID(1), .game = "Ondrela", .time = now};
  // A clock ahead of ours, a stranger, an edition that is not out, and kinds with no text.
  FriendsHistoryItem ahead = base;
  // This one is listed, first in the feed and with an age of 0s. The three copies made from it
  // below differ from it in a single field each, so that field alone accounts for a copy's absence
  // from the rows.
  ahead.type = Type::achievement;
  ahead.time = now + 2min;
  ahead.string = " earned the \"Early\" achievement.";
  FriendsHistoryItem stranger = ahead;
  stranger.facebook_id = "555";
  FriendsHistoryItem unreleased = ahead;
  unreleased.game = "Talbrisk";
  FriendsHistoryItem connected = ahead;
  connected.type = Type::connectedWithFriends;
  feed.insert(feed.begin(), {ahead, stranger, unreleased, connected});
  game.player().friendsHistory = feed;

  const auto rows = chooseFeedRows(feed, game.login(), game.context().catList.startUp(), false);
  std::vector<std::string> texts;
  for (const FeedRow& row : rows) texts.push_back(feedText(*row.item, row.name));
  EXPECT_THAT(
      texts,
      ElementsAre("Zoë earned the \"Early\" achievement.",
                  "Ada earned the \"Take one\" achievement.", "Zoë unlocked the block Dance.",
                  "Mária won 400 Zorbit on the prize wheel.",
                  "Zoë earned the \"Fast\" achievement.", "Björnström unlocked every block!"));

  ASSERT_TRUE(openTab(game, TabKind::timeline));
  EXPECT_EQ(game.findAll("timelineRow").size(), rows.size());
  EXPECT_TRUE(game.shows("0s ago"));
  EXPECT_TRUE(game.shows("9m ago"));
  EXPECT_TRUE(game.shows("3d ago"));
}

TEST(TimelinePage, APullPastTheMarkRefreshesOnRelease) {
  ReadyGame game({.seatsFilled = 40});
  FriendsServer& server = seedFriends(game, {.friends = 3});
  game.player().friendsHistory = sampleFeed(game.clock.now(), 3);
  ASSERT_TRUE(openTab(game, TabKind::timeline));
  ASSERT_EQ(server.historyRequests, 1);
  const HistoryScreen& page = game.modules().screens->historyScreen;
  const Bounds view = page.feedView()->contentBounds();

  // Drags from just below the top of the feed in ten equal moves with a step of the game after
  // each, so a way of 900 goes by 90 at a time. The release comes at the full distance, and two
  // seconds follow for the answer and the drawing.
  const auto pull = [&](double way) {
    const Vec2 from{view.center().x, view.yMin + 40};
    game.touchDown(from);
    for (int step = 1; step <= 10; ++step) {
      game.touchMove(from + Vec2{0, way * step / 10});
      game.step();
    }
    game.touchUp(from + Vec2{0, way});
    game.run(2s);
  };
  pull(500);  // Not far enough.
  EXPECT_EQ(server.historyRequests, 1);
  pull(900);
  EXPECT_EQ(server.historyRequests, 2);
  // The old rows have to go before the new ones are drawn, or there would be ten.
  EXPECT_EQ(game.findAll("timelineRow").size(), 5) << "The feed is drawn again, once.";

  // Without a check-in the page asks nothing, and a pull checks in again.
  ASSERT_TRUE(openTab(game, TabKind::scores));
  // Changed while another tab is open, so that the page meets the missing check-in as it opens.
  game.login().account.checkedInServer = false;
  ASSERT_TRUE(openTab(game, TabKind::timeline));
  EXPECT_EQ(server.historyRequests, 2);
  pull(900);
  EXPECT_EQ(server.historyRequests, 2);
  EXPECT_EQ(server.checkIns, 1);
}

// A request that the page makes while another is on its way draws what is held; the feed that the
// other brings is drawn when it lands.
TEST(TimelinePage, AFeedThatLandsAfterTheDrawingIsDrawnToo) {
  ReadyGame game({.seatsFilled = 40});
  seedFriends(game, {.friends = 3});
  ASSERT_TRUE(openTab(game, TabKind::timeline));
  game.run(1s);
  ASSERT_TRUE(game.findAll("timelineRow").empty());

  game.player().friendsHistory = sampleFeed(game.clock.now(), 3);
  // Sent only once the history is in place, because the page draws what the player holds at that
  // moment.
  game.modules().server.events.friendsHistoryChanged.emit();
  game.run(1s);
  EXPECT_EQ(game.findAll("timelineRow").size(), 5);
  EXPECT_TRUE(game.shows("Zoë earned the \"Fast\" achievement."));
}

TEST(TimelinePage, TheOwnHistoryFollowsEachSavedEvent) {
  ReadyGame game({.seatsFilled = 40});
  ASSERT_TRUE(openTab(game, TabKind::timeline));
  const auto before = game.findAll("timelineRow").size();
  game.player().saveHistoryEvent({.name = "Prize wheel",
                                  .value = "# won 200 Zorbit on the prize wheel",
                                  .type = HistoryEventType::wheelPrize});
  // A hidden event gets no row, so two saved events raise the count by one.
  game.player().saveHistoryEvent({.value = "hidden", .hide = true});
  game.run(100ms);
  EXPECT_EQ(game.findAll("timelineRow").size(), before + 1);
  EXPECT_TRUE(game.shows("You won 200 Zorbit on the prize wheel."));
}

}  // namespace
}  // namespace vantoro
