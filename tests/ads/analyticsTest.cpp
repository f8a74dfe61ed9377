#include <gmock/gmock.h>

#include "ads/ads.hpp"
#include "ads/analytics/hitCache.hpp"
#include "ads/analytics/measurementClient.hpp"
#include "app/modules/modules.hpp"
#include "platform/files/files.hpp"
#include "platform/json/json.hpp"
#include "shared/net/analytics.hpp"
#include "support/collectorStandIn.hpp"
#include "support/contextDriver.hpp"
#include "support/realTime.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

using testing::Contains;
using testing::Each;
using testing::Key;
using testing::Not;
using testing::Pair;
using testing::UnorderedElementsAre;

// Labels come in the order of the hits. A hit of the category without an `el` field still counts,
// as an empty label, so a missing label cannot hide a hit from a matcher.
std::vector<std::string> labelsOf(const std::vector<ReceivedHit>& hits, std::string_view category) {
  std::vector<std::string> labels;
  for (const ReceivedHit& hit : hits) {
    if (hit.at("ec") == category) labels.push_back(hit.contains("el") ? hit.at("el") : "");
  }
  return labels;
}

TEST(MeasurementHits, CarryTheEventTheGameAndTheDeviceAndOnlyTheFieldsGiven) {
  CollectorStandIn collector;
  ContextDriver driver({.device = "phone", .settings = collector.settings()});
  MeasurementClient client(driver.context());
  client.start({.propertyId = "UA-7",
                .clientId = "C-1",
                .appName = "Ondrela",
                .appVersion = "2.00.09",
                .userId = "0",
                .appId = "com.example.ondrela"});
  client.logEvent({.category = "Session",
                   .label = "start",
                   .action = "open",
                   .value = "12",
                   .screen = "Home",
                   .sc = "start"});
  // The sparse counterpart of the hit above: what is left unset here must be missing from the
  // request, and `skiplistener` must not travel although it is set.
  client.logEvent({.category = "Rate", .action = "click", .skiplistener = true});
  // Fatal on failure, because the lines below index two hits.
  ASSERT_TRUE(driver.runUntil([&] { return collector.hits().size() == 2; }, 5s));

  // The two go side by side, and may arrive either way round.
  std::vector<ReceivedHit> hits = collector.hits();
  if (hits[0].at("ec") != "Session") std::swap(hits[0], hits[1]);
  // A superset match, since the hit also carries the random `z`, which has no fixed value and is
  // checked by range below.
  EXPECT_THAT(hits[0],
              testing::IsSupersetOf(
                  {Pair("v", "1"), Pair("tid", "UA-7"), Pair("cid", "C-1"),
                   Pair("aid", "com.example.ondrela"), Pair("t", "event"), Pair("ec", "Session"),
                   Pair("ea", "open"), Pair("el", "start"), Pair("ev", "12"), Pair("cd", "Home"),
                   Pair("sc", "start"), Pair("sr", "1080x1920"), Pair("ul", "en"),
                   Pair("an", "Ondrela"), Pair("av", "2.00.09"), Pair("sn", ""),
                   Pair("cd1", "Mobile"), Pair("cd2", "google"), Pair("cd3", "google")}));
  // A player whom the server has not registered has no id to send.
  EXPECT_THAT(hits[0], Not(Contains(Key("uid"))));
  const int buster = std::stoi(hits[0].at("z"));
  EXPECT_TRUE(buster >= 1000 && buster <= 100000) << buster;

  // `qt` is looked for too, because only a hit sent again from the cache has waited in a queue;
  // `cachetime` is the cache's own note and stays out of requests.
  for (const char* absent : {"el", "ev", "cd", "sc", "exd", "skiplistener", "qt", "cachetime"}) {
    EXPECT_THAT(hits[1], Not(Contains(Key(absent)))) << absent;
  }
}

TEST(MeasurementHits, GoOnlyToAnHttpsCollectorOrToThisMachine) {
  // With or without a closing slash in the setting, the path comes out with a single slash before
  // `collect`.
  EXPECT_EQ(MeasurementClient::collectorOf("https://stats.example/"),
            "https://stats.example/collect");
  EXPECT_EQ(MeasurementClient::collectorOf("http://127.0.0.1:8125"),
            "http://127.0.0.1:8125/collect");
  // In order: nothing at all, plain http to another host, a scheme other than http on this
  // machine, no scheme, and an address that already has a query.
  for (const char* refused : {"", "http://stats.example", "ftp://127.0.0.1/", "stats.example",
                              "https://stats.example/?a=1"}) {
    EXPECT_EQ(MeasurementClient::collectorOf(refused), "") << refused;
  }
}

TEST(MeasurementCache, NeverGrowsBeyondItsBound) {
  HitCache cache;
  const EpochTime now = fromEpochSeconds(1'700'000'000);
  // All hits get the same time, so only the count can push one out. Labels 0 to 999 make 1000 hits
  // and "1000" makes 1001, which still fits; "1001" then drops "0" and leaves "1" in front.
  for (int hit = 0; hit < 1000; ++hit) cache.add({{"el", std::to_string(hit)}}, now);
  cache.add({{"el", "1000"}}, now);
  ASSERT_EQ(cache.hits().size(), 1001U);
  cache.add({{"el", "1001"}}, now);
  ASSERT_EQ(cache.hits().size(), 1001U);
  EXPECT_EQ(cache.hits().front().fields.front().second, "1") << "The oldest goes first.";
}

TEST(MeasurementCache, DropsStaleAndMalformedHitsAndResendsTheRestWithTheirTimeInTheQueue) {
  // Ages are counted back from the default start time of the test options, which the driver below
  // does not change.
  const std::int64_t now = toEpochSeconds(TestOptions{}.start);
  // Two of the seven entries may survive. 172800 seconds is exactly two days and still kept, while
  // one second more is stale. The others fall for a missing time, a field that is an object, an
  // unknown field, or for not being an object at all.
  Json saved = Json::array({
      Json::object({{"ec", "Kept"}, {"el", "oldest"}, {"cachetime", now - 172800}}),
      Json::object({{"ec", "Stale"}, {"cachetime", now - 172801}}),
      Json::object({{"ec", "Untimed"}}),
      Json::object({{"ec", Json::object({{"x", 1}})}, {"cachetime", now}}),
      Json::object({{"ec", "Foreign"}, {"token", "x"}, {"cachetime", now}}),
      "Kept",
      // The cache buster of its last attempt, as a file may hold it.
      Json::object(
          {{"ec", "Kept"}, {"el", "recent"}, {"ev", 5}, {"z", 4242}, {"cachetime", now - 30}}),
  });
  CollectorStandIn collector;
  ContextDriver driver({.settings = collector.settings(),
                        .documents = {{MeasurementClient::cacheFile, saved.dump()}}});
  MeasurementClient client(driver.context());
  client.start({.propertyId = "UA-7"});
  // A new hit goes out besides the cached ones; the count of two resends does not include it.
  client.logEvent({.category = "Fresh", .action = "open"});
  ASSERT_TRUE(driver.runUntil([&] { return collector.resends().size() == 2; }, 5s));
  // Gives a dropped entry time to turn up after all, before the exact count is taken.
  driver.run(2s);

  const std::vector<ReceivedHit> resends = collector.resends();
  ASSERT_EQ(resends.size(), 2U);
  EXPECT_THAT(labelsOf(resends, "Kept"), UnorderedElementsAre("oldest", "recent"));
  EXPECT_THAT(resends, Each(Not(Contains(Key("cachetime")))));
  for (const ReceivedHit& hit : resends) {
    // Seconds in the file become milliseconds in `qt`: 30 seconds must arrive as 30000 or more,
    // but under 40000. The ten seconds of room cover the time until the hit is sent.
    const std::int64_t waited = hit.at("el") == "oldest" ? 172800 : 30;
    const std::string& queued = hit.at("qt");
    // Checked before the conversion, because `std::stoll` stops quietly at the first character
    // that is no digit and would accept "30000.5".
    ASSERT_TRUE(std::ranges::all_of(queued, [](char c) { return c >= '0' && c <= '9'; })) << queued;
    const std::int64_t queueTime = std::stoll(queued);
    EXPECT_GE(queueTime, waited * 1000);
    EXPECT_LT(queueTime, (waited + 10) * 1000);
  }
  // Resends may arrive in either order. The number 5 from the file has to go out as the text "5".
  const ReceivedHit& recent = resends[0].at("el") == "recent" ? resends[0] : resends[1];
  EXPECT_EQ(recent.at("ev"), "5");
}

/// The game with the collector behind a refusing port, so that every hit of its first start is
/// kept.
struct OfflineStart : testing::Test {
  OfflineStart() {
    // Must come before the game is built, because the start logs hits of its own that have to fail
    // as well.
    collector.loopback().setRefusing(true);
    game.emplace(TestOptions{.settings = collector.settings()});
    // EXPECT rather than ASSERT, since GoogleTest's fatal assertions cannot be used in a
    // constructor.
    EXPECT_TRUE(waitForVenue(*game));
    for (const char* label : {"1", "2", "3", "4"}) {
      analytics().logEvent({.category = "Play", .label = label, .action = "tap"});
    }
    game->run(2s);
  }

  GoogleAnalytics& analytics() const { return *game->modules().ads.googleAnalytics; }
  // Shows the cache as last written to disk, so newly failed hits appear only after the game has
  // saved them.
  Json savedCache() const {
    return Json::parseOrNull((*game)->files.read(MeasurementClient::cacheFile).value_or(""));
  }

  // Declared before the game and therefore destroyed after it, so the game never outlives its
  // collector.
  CollectorStandIn collector;
  std::optional<GameDriver> game;
};

TEST_F(OfflineStart, KeptHitsOutliveTheStopAndDrainTwoAtATimeOnceOnlineNoneTwice) {
  game->restart();
  const Json saved = savedCache();
  std::vector<std::string> savedLabels;
  // The start's own hits are in the file too; only the fixture's four are compared, and in the
  // order logged.
  for (const Json& hit : saved.items()) {
    if (hit["ec"].stringOr() == "Play") savedLabels.push_back(hit["el"].stringOr());
  }
  ASSERT_THAT(savedLabels, testing::ElementsAre("1", "2", "3", "4"));
  // This start's own hits failed too, and are kept beside those read; a suspend saves them all.
  game->run(2s);
  EXPECT_TRUE(collector.hits().empty());
  game->suspendFor(1min);
  // Everything waiting at this point, which is the exact number of resends expected by the end.
  const std::size_t kept = savedCache().size();
  EXPECT_GT(kept, saved.size());

  // Online, resends are held at first: nothing more goes while two are on their way, however many
  // hits are delivered meanwhile.
  enum class Hold { everyResend, third };
  // Atomic because the answering callback reads it while the test changes it.
  std::atomic<Hold> hold = Hold::everyResend;
  collector.answerWith([&](const ReceivedHit& hit) {
    const bool isHeld = hit.contains("qt") && (hold == Hold::everyResend || hit.at("el") == "3");
    return isHeld ? ServedReply{.fault = ServedReply::Fault::held}
                  : CollectorStandIn::usualAnswer();
  });
  collector.loopback().setRefusing(false);
  game->networkPatience = 20ms;
  const auto logOnline = [&] { analytics().logEvent({.category = "Online", .action = "tap"}); };
  logOnline();
  ASSERT_TRUE(game->runUntil([&] { return collector.resends().size() == 2; }, 5s));
  // Each delivered hit is a chance to send more from the cache; the count must stay at two all the
  // same.
  for (int event = 0; event < 3; ++event) {
    logOnline();
    game->run(1s);
  }
  EXPECT_EQ(collector.resends().size(), 2U);

  // Then only the third is held, while the others drain past it: it is never sent twice.
  hold = Hold::third;
  // Released only after the rule has changed, so that the resends which follow are judged by the
  // new one.
  collector.loopback().releaseHeld();
  // Waits for at least `kept`, so that a surplus resend ends the wait and fails the exact count
  // below.
  ASSERT_TRUE(game->runUntil([&] { return collector.resends().size() >= kept; }, 20s));
  for (int event = 0; event < 3; ++event) {
    logOnline();
    game->run(1s);
  }
  collector.loopback().releaseHeld();
  // The third's answer comes over a real connection, in real time.
  std::ignore = runUntilInRealTime(
      *game, [] { return false; }, 1s);
  // The condition of the wait above is never met, so it lasts its full second and a late duplicate
  // is counted too.
  const std::vector<ReceivedHit> resends = collector.resends();
  EXPECT_EQ(resends.size(), kept);
  EXPECT_THAT(labelsOf(resends, "Play"), UnorderedElementsAre("1", "2", "3", "4"));

  // The emptied cache is written, so the next start sends nothing again.
  game->restart();
  EXPECT_EQ(savedCache().dump(), "[]");
  game->run(3s);
  EXPECT_EQ(collector.resends().size(), kept);
}

TEST(MeasurementHits, WithoutACollectorNothingIsKeptOrSaved) {
  GameDriver game;
  ASSERT_TRUE(waitForVenue(game));
  game.modules().ads.googleAnalytics->logEvent({.category = "Play", .action = "tap"});
  game.run(1s);
  // A restart is when the offline test finds its cache written, so a file would have to exist by
  // now.
  game.restart();
  EXPECT_FALSE(game->files.exists(MeasurementClient::cacheFile));
}

TEST(AnalyticsEvents, WaitForThePlugInOutsideIOSWhileTheTrailHasThemAll) {
  for (const char* device : {"phone", "iphone"}) {
    ContextDriver driver({.device = device});
    driver.fakes.analytics.holdsInit = true;
    Analytics& analytics = driver.context().analytics;
    std::vector<std::string> trail;
    // Declared after `trail`, so the listener is gone before the vector it writes to.
    Scope scope(driver.context().scheduler);
    scope.listen(analytics.breadcrumb, [&](const std::string& name) { trail.push_back(name); });

    analytics.start();
    analytics.logEvent("early");
    driver.fakes.analytics.reportInit();
    analytics.logEvent("late");
    const bool isIOS = std::string_view(device) == "iphone";
    // Elsewhere than on iOS the early event is dropped, not queued: the count is still 0 after the
    // plug-in has reported.
    EXPECT_EQ(driver.fakes.analytics.count("early"), isIOS ? 1 : 0) << device;
    EXPECT_EQ(driver.fakes.analytics.count("late"), 1) << device;
    EXPECT_THAT(trail, testing::ElementsAre("early", "late")) << device;
  }
}

}  // namespace
}  // namespace vantoro
