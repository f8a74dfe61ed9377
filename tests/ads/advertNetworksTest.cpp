/*
 * Drives the advert and survey networks through fake plug-ins. A test makes or aims a request,
 * emits the events that a plug-in would send, lets game time pass, and then looks at the credits,
 * the seat locks in `prevT` and the request itself. The kind of the request decides the outcome of
 * a watched advert: `zorbit` pays cans and `locked` lifts the lock of the seat aimed at. Some
 * networks are run by the game's own modules; others are built in the test on a small host that
 * pays through the game's events.
 */
#include "ads/ads.hpp"
#include "ads/networks/adColonyManager.hpp"
#include "ads/networks/mediaBrix.hpp"
#include "ads/networks/oguryManager.hpp"
#include "app/modules/modules.hpp"
#include "app/modules/shellEvents.hpp"
#include "platform/services/adverts.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
#include "seating/seatLock.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/device/gameClock.hpp"
#include "support/fakeServices.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

using Kind = VideoAdvertService::Kind;
using Phase = VideoAdvertService::Event::Phase;
using Status = VideoAdvertService::Event::Status;
using Placement = TvAdvertService::Placement;
using TvType = TvAdvertService::Event::Type;

// Credits are not raised at the moment of the reward, so a test lets this much game time pass
// before it compares them.
constexpr Milliseconds cansCollected = 35s;

/// In the venue, on a device whose advert and survey plug-ins are there.
class PluginGame : public ReadyGame {
public:
  // The game is built inside the base constructor, so the plug-ins are switched on in `prepare`;
  // this constructor's own body would run too late. Twelve seats are filled, and the tests put
  // their locks on seats 13 and 14, beyond them.
  explicit PluginGame(std::string device)
      : ReadyGame({.seatsFilled = 12},
                  {.device = std::move(device), .prepare = [](FakeServices& f) {
                     f.videoAdverts.available = true;
                     f.tvAdverts.available = true;
                     f.surveys.available = true;
                     f.zoneVideos.available = true;
                     f.interstitials.available = true;
                     f.rewardedViews.available = true;
                   }}) {}

  Ads& ads() const { return modules().ads; }
  int credits() const { return player().consumableData.playerCredits; }
  EpochTime now() const { return context().clock.utcSecond(); }
  // `prevT` holds the time at which a lock began. A lock that has run out counts as open here even
  // while its entry remains, which is a looser test than contains().
  bool isLocked(int seat) const {
    const auto lock = player().prevT.find(seat);
    return lock != player().prevT.end() &&
           lockTimeLeft(lock->second, now(), lockoutSeconds(false)) > 0s;
  }

  /// The edition's ids have come, and the video plug-in has started and loaded its first video.
  void startVideos() {
    edition().fyberID = "video-app";
    edition().fyberToken = "token";
    ads().fyberManager->init();
    fakes.videoAdverts.emit({.phase = Phase::init});
    run(3s);
    // A failed ASSERT leaves just this helper, not the test that called it, so the test goes on
    // and may fail again further down.
    ASSERT_EQ(fakes.videoAdverts.loads, std::vector{Kind::video});
  }
  void videoEvent(Status status, bool isError = false) {
    fakes.videoAdverts.emit({.phase = Phase::video, .status = status, .isError = isError});
  }

  /// The television plug-in has started and loaded every placement one after another.
  void startTelevisionAdverts() {
    edition().colorTVID = "tv-app";
    ads().tvAdManager->init();
    fakes.tvAdverts.emit({.type = TvType::init});
    // The placements load in turn, so the run has to be long enough for the fourth.
    run(4500ms);
    ASSERT_EQ(fakes.tvAdverts.loads.size(), 4);
  }
  void tvEvent(TvType type, Placement placement, std::string message = {}) {
    fakes.tvAdverts.emit({.type = type, .placement = placement, .message = std::move(message)});
  }
};

TEST(HandheldAdverts, AWatchedVideoPaysOnceAsCansOrLiftsTheOneLockItWasFor) {
  PluginGame game("iphone");
  game.startVideos();
  FakeVideoAdverts& sdk = game.fakes.videoAdverts;
  const int before = game.credits();

  // A show needs a video that has reported itself loaded; without one the request fails at once,
  // as the next test shows.
  game.videoEvent(Status::loaded);
  game.modules().shell.showAd(AdType::zorbit);
  EXPECT_EQ(sdk.shows, std::vector{Kind::video});
  // The plug-in reports both a reward and a completion for one video. Together they must pay 300
  // once, not 600.
  game.videoEvent(Status::rewarded);
  game.videoEvent(Status::completed);
  game.run(cansCollected);
  EXPECT_EQ(game.credits(), before + 300);
  // One load came from startVideos(), the other followed the video just watched.
  EXPECT_EQ(std::ranges::count(sdk.loads, Kind::video), 2) << "the next video";

  // Two locks begin at the same moment, so lifting the wrong one, or both, would show.
  game.player().prevT[13] = game.now();
  game.player().prevT[14] = game.now();
  game.ads().request.aimAt(13);
  game.videoEvent(Status::loaded);
  game.modules().shell.showAd(AdType::locked);
  game.videoEvent(Status::completed);
  EXPECT_FALSE(game.player().prevT.contains(13));
  EXPECT_TRUE(game.player().prevT.contains(14));
  // The aim ends with the lock it lifted, so that a later advert cannot act on seat 13 again.
  EXPECT_FALSE(game.ads().request.adSeatNum());

  game.videoEvent(Status::loaded);
  game.modules().shell.showAd(AdType::zorbit);
  // A video broken off pays nothing and lifts nothing: the credits stay at the first 300 and seat
  // 14 stays locked.
  game.videoEvent(Status::aborted);
  game.run(cansCollected);
  EXPECT_EQ(game.credits(), before + 300);
  EXPECT_TRUE(game.player().prevT.contains(14));
}

TEST(HandheldAdverts, WithoutAVideoFailAtOnceAndRetryLoadErrorsOnOneTimer) {
  PluginGame game("iphone");
  // The plug-in has not started yet. The request is dropped at once, and the player hears of it
  // through an alert.
  game.modules().shell.showAd(AdType::zorbit);
  EXPECT_FALSE(game.ads().request.adType()) << "not started";
  ASSERT_TRUE(game.runUntil([&] { return !game.alertText().empty(); }, 5s));
  game.answerAlert(1);

  game.startVideos();
  FakeVideoAdverts& sdk = game.fakes.videoAdverts;
  // Now the plug-in runs but no video is loaded, and the request is again dropped instead of
  // waiting for one.
  game.modules().shell.showAd(AdType::zorbit);
  EXPECT_TRUE(sdk.shows.empty());
  EXPECT_FALSE(game.ads().request.adType());
  EXPECT_EQ(sdk.loads.back(), Kind::video);

  // Forgets the loads made so far, so that the counts below start from zero.
  sdk.loads.clear();
  game.videoEvent(Status::loadError, true);
  game.videoEvent(Status::unavailable, true);
  EXPECT_EQ(sdk.loads, std::vector{Kind::interstitial}) << "the first interstitial at once";
  game.run(61s);
  // Two failures in a row lead to two video loads within 61 seconds. A timer for each failure
  // would give more.
  EXPECT_EQ(std::ranges::count(sdk.loads, Kind::video), 2);
  game.videoEvent(Status::loaded);
  game.run(61s);
  // Once a video is loaded the retries stop: the count is still 2 after another 61 seconds.
  EXPECT_EQ(std::ranges::count(sdk.loads, Kind::video), 2);
}

TEST(TvAdverts, ARewardWaitsForTheQuestionToCloseAndLiftsTheSeatItWasWatchedFor) {
  PluginGame game("tv");
  game.startTelevisionAdverts();
  ASSERT_TRUE(game.ads().tvAdManager->isSDKCompatible());
  game.player().prevT[13] = game.now();
  game.player().prevT[14] = game.now();

  game.ads().request.aimAt(13);
  // Unlike the handheld videos, a television request made before its placement is loaded is kept,
  // and shows as soon as the `loaded` event comes.
  game.modules().shell.showAd(AdType::locked);
  EXPECT_TRUE(game.fakes.tvAdverts.shows.empty()) << "not loaded yet";
  game.tvEvent(TvType::loaded, Placement::stageFailed);
  EXPECT_EQ(game.fakes.tvAdverts.shows, std::vector{Placement::stageFailed});

  ASSERT_TRUE(openSeat(game, 15));
  game.tvEvent(TvType::reward, Placement::stageFailed, "6");
  // The reward belongs to seat 13, for which the advert was watched. Aiming elsewhere before it is
  // paid must not move it to seat 14.
  game.ads().request.aimAt(14);  // Another lock asked about meanwhile.
  game.run(6s);
  EXPECT_TRUE(game.player().prevT.contains(13));
  // The answer closes the question, and that releases the reward. Six seconds with the question
  // open were not enough.
  ASSERT_TRUE(answerWrong(game));
  game.run(6s);
  EXPECT_FALSE(game.player().prevT.contains(13));
  EXPECT_TRUE(game.player().prevT.contains(14));
}

// A usable message is a number of cans: "4" pays 200, which is 50 a can, and "2.5" pays 120, not
// 125. An empty text, a word, zero, a negative number or one as large as 1e9 pays the usual 300.
TEST(TvAdverts, PayAReportedAmountOnlyWhenItIsANumberOfCansInRange) {
  PluginGame game("tv");
  game.startTelevisionAdverts();
  const struct {
    std::string message;
    int credits;
  } cases[] = {{"4", 200},   {"", 300},    {"0", 300}, {"2.5", 120},
               {"ten", 300}, {"1e9", 300}, {"-3", 300}};
  for (const auto& [message, credits] : cases) {
    // Read afresh for each row, because the payments add up over the loop.
    const int before = game.credits();
    game.tvEvent(TvType::reward, Placement::outOfEnergy, message);
    game.run(10s);
    EXPECT_EQ(game.credits(), before + credits) << '"' << message << '"';
  }
}

TEST(Surveys, AFinishedSurveyAndAnIneligiblePlayerEachPayTheSurveyReward) {
  PluginGame game("phone");
  PollfishManager& surveys = *game.ads().pollfishManager;
  FakeSurveys& sdk = game.fakes.surveys;
  game.edition().pollfishID = "survey-app";
  surveys.init();
  surveys.init();  // The next entry into the venue starts the plug-in again.
  EXPECT_EQ(sdk.initCount, 2);
  EXPECT_TRUE(surveys.isLive());

  const int before = game.credits();
  // The price is reported to analytics in whole units, 150 cents as "1.5". The completed survey
  // and the ineligible player together bring 1000 credits, and the error adds nothing.
  sdk.emit({.type = SurveyService::Event::Type::surveyComplete, .priceCents = 150});
  sdk.emit({.type = SurveyService::Event::Type::userNotEligible});
  sdk.emit({.type = SurveyService::Event::Type::error});
  game.run(cansCollected);
  EXPECT_EQ(game.credits(), before + 1000);
  const auto& events = game.fakes.analytics.events;
  const auto complete = std::ranges::find(events, "pollfishComplete", &FakeAnalytics::Event::name);
  ASSERT_NE(complete, events.end());
  EXPECT_EQ(complete->params.at("value"), "1.5");
  EXPECT_EQ(game.fakes.analytics.count("pollfishNotEligible"), 1);

  // With no survey at hand the plug-in is not asked to show one; the player gets an alert instead.
  surveys.show();
  EXPECT_EQ(sdk.showCount, 0);
  EXPECT_THAT(game.alertText(), testing::HasSubstr("No survey available"));
  sdk.hasOne = true;
  game.answerAlert(1);
  surveys.show();
  EXPECT_EQ(sdk.showCount, 1);
}

/// What the game does for a network that nothing in it makes: cans are paid as the game pays them.
class UnloadedNetworkHost final : public AdNetworkHost {
public:
  // Parts handed out by parts() refer back to this object, so it must outlive the networks built
  // on it. The tests declare it before them, and locals are destroyed in reverse order.
  explicit UnloadedNetworkHost(Modules& game) : game_(game) {}
  AdNetworkParts parts() {
    return {.context = game_.context, .player = game_.player, .ads = game_.ads, .host = *this};
  }

  bool canTakeReward() const override { return true; }
  // Goes through the game's own event, so the cans follow the usual path and wait while a question
  // is open.
  void payCans(int credits) override { game_.events.rewardDue.emit(credits); }
  void skipRecheckOnReturn() override {}

private:
  Modules& game_;
};

/// An energy rotation of two providers, with a count of the fresh starts.
struct TwoProviders final : AdHandler {
  std::string getCurrent() const override { return isAtSecond ? "second" : "first"; }
  // False at the second provider, which makes a miss there final.
  bool canSetNext() const override { return !isAtSecond; }
  std::string setNext() override {
    isAtSecond = true;
    return getCurrent();
  }
  std::string reset() override {
    isAtSecond = false;
    ++resets;
    return getCurrent();
  }

  bool isAtSecond = false;
  int resets = 0;
};

// Runs one table over two networks. A finished advert must do just what was asked for, and a miss
// must go on to the next provider.
TEST(FurtherAdNetworks, PayWhatTheAdvertWasAskedForOnceAndHandAMissOnToTheNextProvider) {
  PluginGame game("iphone");
  game.startVideos();
  auto rotation = std::make_unique<TwoProviders>();
  // Taken before the move. The game then owns the rotation, but the object stays where it is, so
  // the reference holds until the game replaces it.
  TwoProviders& energyRotation = *rotation;
  game.ads().adHandler = std::move(rotation);
  UnloadedNetworkHost host(game.modules());
  game.edition().adcolonyAppID = "colony-app";
  game.edition().adcolonyZoneID = "zone";
  AdColonyManager colony(host.parts());
  OguryManager ogury(host.parts());
  colony.init();
  // A second init() does not start this plug-in again, in contrast to the surveys.
  colony.init();
  ogury.init();
  ASSERT_EQ(game.fakes.zoneVideos.initCount, 1);
  ASSERT_EQ(game.fakes.zoneVideos.ids, (std::vector<std::string>{"colony-app", "zone"}));
  ASSERT_TRUE(ogury.canShow());

  using Video = ZoneVideoService::Event;
  using Interstitial = InterstitialService::Event;
  // The returned function captures the event by value, because the parameter is gone by the time
  // play() is called.
  const auto video = [&](Video event) { return [&, event] { game.fakes.zoneVideos.emit(event); }; };
  const auto interstitial = [&](Interstitial event) {
    return [&, event] { game.fakes.interstitials.emit(event); };
  };
  // Each row names the request's kind, the events to play and the outcome. An error pays nothing
  // even when the video was also shown, a skipped video hands on to the next provider, and a
  // closed interstitial asked for as `question` neither pays nor lifts a lock.
  const struct {
    const char* what;
    AdType kind;
    std::function<void()> play;
    int credits;
    bool liftsLock;
    bool handsOn;
    // Added to the start of the lock. Two hours puts the start in the future, as when the device's
    // clock has been set back, and the advert must lift that lock too.
    Seconds stampAhead{};
  } cases[] = {
      {"video shown", AdType::zorbit, video({.shown = true}), 300, false, false},
      {"video shown", AdType::locked, video({.shown = true}), 0, true, false},
      {"video shown after the clock went back", AdType::locked, video({.shown = true}), 0, true,
       false, 2h},
      {"simulated video", AdType::zorbit, [&] { colony.simAdComplete(); }, 300, false, false},
      {"video skipped", AdType::zorbit, video({.notShown = true, .skipped = true}), 0, false, true},
      {"video started", AdType::zorbit, video({.phase = Video::Phase::started}), 0, false, false},
      {"video error", AdType::zorbit, video({.isError = true, .shown = true}), 0, false, false},
      {"interstitial closed", AdType::zorbit, interstitial({}), 300, false, false},
      {"interstitial closed", AdType::locked, interstitial({}), 0, true, false},
      {"interstitial closed", AdType::question, interstitial({}), 0, false, false},
      {"interstitial found", AdType::zorbit, interstitial({.phase = Interstitial::Phase::adFound}),
       0, false, false},
      {"no interstitial", AdType::zorbit,
       interstitial({.phase = Interstitial::Phase::adNotFound, .isError = true}), 0, false, true},
      {"interstitial error", AdType::zorbit, interstitial({.isError = true}), 0, false, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << row.what << " for " << toText(row.kind));
    // Both locks are set again for each row, since an earlier row may have lifted seat 13.
    game.player().prevT[13] = game.now() + row.stampAhead;
    game.player().prevT[14] = game.now();
    game.ads().request.aimAt(13);
    // Records what the advert is for without showing one, so that the row's own events are the
    // sole source of a result.
    game.ads().request.ask(row.kind);
    energyRotation.isAtSecond = false;
    // Gives the handheld network a video to show. Without it, handing on would end in a failed
    // request and no show would be counted.
    game.videoEvent(Status::loaded);
    const std::size_t handheldShows = game.fakes.videoAdverts.shows.size();
    // The rotation and the fakes live through the whole table, so the checks use differences from
    // these values.
    const int resets = energyRotation.resets;
    const int before = game.credits();

    row.play();
    game.run(cansCollected);
    EXPECT_EQ(game.credits(), before + row.credits);
    EXPECT_EQ(!game.isLocked(13), row.liftsLock);
    EXPECT_TRUE(game.isLocked(14));
    // The aim is dropped together with the lock it lifted; in the other rows it remains.
    EXPECT_EQ(game.ads().request.adSeatNum().has_value(), !row.liftsLock);
    // Paid cans put the rotation back to its first provider once. Lifting a lock does not.
    EXPECT_EQ(energyRotation.resets - resets, row.credits > 0 ? 1 : 0) << "a fresh draw";
    // The next provider is tried through the handheld videos, whose one is loaded.
    EXPECT_EQ(energyRotation.isAtSecond, row.handsOn);
    EXPECT_EQ(game.fakes.videoAdverts.shows.size() - handheldShows, row.handsOn ? 1 : 0);
    // Ends the handheld video that the miss started, without a reward, so that it does not run on
    // into the next row.
    if (row.handsOn) game.videoEvent(Status::aborted);
  }

  const auto& events = game.fakes.analytics.events;
  const auto skipped = std::ranges::find_if(events, [](const FakeAnalytics::Event& event) {
    return event.name == "adColonyComplete" && event.params.at("skipped") == "true";
  });
  ASSERT_NE(skipped, events.end());
  EXPECT_EQ(skipped->params.at("shown"), "false");
  EXPECT_EQ(skipped->params.at("noFill"), "false");
  // Seven rows use the zone videos and five reports come from them.
  EXPECT_EQ(game.fakes.analytics.count("adColonyComplete"), 5);
  // Six rows use the interstitials, and their three closes are what is reported.
  EXPECT_EQ(game.fakes.analytics.count("oguryComplete"), 3);
  // Just one row asks for `question`, so nothing after it was logged: neither the interstitial
  // that was found, nor the missing one, nor the error.
  EXPECT_EQ(events.back().params.at("adType"), "question");
}

TEST(FurtherAdNetworks, AMissAtTheLastProviderIsAFailedAdvert) {
  PluginGame game("iphone");
  game.startVideos();
  UnloadedNetworkHost host(game.modules());
  OguryManager ogury(host.parts());
  ogury.init();
  auto rotation = std::make_unique<TwoProviders>();
  // Starts at the last provider, where canSetNext() is false. The miss then clears the request and
  // raises an alert instead of trying another network.
  rotation->isAtSecond = true;
  game.ads().adHandler = std::move(rotation);

  game.ads().request.ask(AdType::zorbit);
  game.fakes.interstitials.emit(
      {.phase = InterstitialService::Event::Phase::adNotFound, .isError = true});
  EXPECT_FALSE(game.ads().request.adType());
  EXPECT_TRUE(game.fakes.videoAdverts.shows.empty());
  EXPECT_TRUE(game.runUntil([&] { return !game.alertText().empty(); }, 5s));
}

TEST(FurtherAdNetworks, WithoutThePluginOrTheEditionsIdsNothingShows) {
  PluginGame game("iphone");
  game.fakes.interstitials.available = false;
  UnloadedNetworkHost host(game.modules());
  AdColonyManager colony(host.parts());
  OguryManager ogury(host.parts());
  // A video is at hand, so the refusals below come from the absent ids and not from a lack of
  // videos.
  game.fakes.zoneVideos.hasOne = true;

  colony.init();
  ogury.init();
  game.edition().adcolonyAppID = "colony-app";
  game.edition().adcolonyZoneID = "zone";
  // The ids have arrived by now, but the first init() ran without them and this manager stays
  // unusable. The new one made further down starts normally.
  colony.init();
  EXPECT_EQ(game.fakes.zoneVideos.initCount, 0) << "without ids it stays unusable";
  EXPECT_FALSE(colony.hasAdColonyAvailable());
  EXPECT_FALSE(colony.show());
  EXPECT_FALSE(ogury.canShow());
  ogury.show();
  // Neither count can be negative, so a sum of zero means that both are zero.
  EXPECT_EQ(game.fakes.zoneVideos.showCount + game.fakes.interstitials.showCount, 0);

  AdColonyManager started(host.parts());
  started.init();
  EXPECT_TRUE(started.show());
  game.fakes.zoneVideos.hasOne = false;
  // Being started is not enough: show() returns false when no video is at hand, and the plug-in's
  // count stays at 1.
  EXPECT_FALSE(started.show());
  EXPECT_EQ(game.fakes.zoneVideos.showCount, 1);
}

TEST(FurtherAdNetworks, AVideoPaidWhileAQuestionIsOpenReachesThePlayerAfterIt) {
  PluginGame game("iphone");
  UnloadedNetworkHost host(game.modules());
  AdColonyManager colony(host.parts());
  game.player().prevT[13] = game.now();
  ASSERT_TRUE(openSeat(game, 15));
  const int before = game.credits();

  game.ads().request.ask(AdType::zorbit);
  // Earns 300 while the question is open. The next request takes the place of this one, but the
  // cans already due must survive it.
  colony.simAdComplete();
  game.ads().request.aimAt(13);
  game.ads().request.ask(AdType::locked);
  colony.simAdComplete();
  // The lock goes at once, with the question still open; it is the cans that wait for the question
  // to close.
  EXPECT_FALSE(game.isLocked(13));
  ASSERT_TRUE(answerWrong(game));
  game.run(cansCollected);
  EXPECT_EQ(game.credits(), before + 300);
}

TEST(MediaBrix, AViewShowsForItsSeatOnceReadyAndAnotherOnlyTenMinutesAfterAReward) {
  PluginGame game("phone");
  UnloadedNetworkHost host(game.modules());
  MediaBrix views(host.parts());
  FakeRewardedViews& sdk = game.fakes.rewardedViews;
  std::vector<int> unlocked;
  int cancels = 0;
  views.unlockCallback = [&](int seat) { unlocked.push_back(seat); };
  views.cancelCallback = [&] { ++cancels; };
  using Type = RewardedViewService::Event::Type;
  // The constructor alone starts the plug-in; no init() is called here.
  ASSERT_EQ(sdk.initCount, 1) << "listening from the start";

  // No view is ready, so this asks for a load and remembers seat 13. The `adReady` event then
  // shows the view without a second call.
  views.showView(13);
  EXPECT_EQ(sdk.loadCount, 1);
  EXPECT_EQ(sdk.showCount, 0);
  EXPECT_FALSE(views.canShowView());
  sdk.emit({.type = Type::adReady});
  EXPECT_EQ(sdk.showCount, 1) << "the pending show";
  EXPECT_EQ(game.progress().counters.lastAdNetwork, "mbx");
  sdk.emit({.type = Type::adReward});
  EXPECT_EQ(unlocked, std::vector{13});

  sdk.emit({.type = Type::adReady});
  EXPECT_EQ(sdk.showCount, 1) << "no show was pending";
  // A view is ready, but a reward has just been given. The answer turns to true after the 600
  // seconds below.
  EXPECT_FALSE(views.canShowView());
  game.run(600s);
  EXPECT_TRUE(views.canShowView());

  // Shown without a seat, so the reward must not call `unlockCallback`, nor reuse seat 13 from the
  // earlier view.
  views.showView();
  EXPECT_EQ(sdk.showCount, 2);
  sdk.emit({.type = Type::adReward});
  EXPECT_EQ(unlocked, std::vector{13}) << "shown for no seat";
  sdk.emit({.type = Type::adReady});
  views.showView(14);
  // Closed with no reward before it, which counts as a cancel and unlocks nothing.
  sdk.emit({.type = Type::adClosed});
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(sdk.loadCount, 2);
  EXPECT_FALSE(views.canShowView());

  sdk.emit({.type = Type::adReady});
  // The alert carries both the name and the message of the failure.
  sdk.emit({.type = Type::loadView, .isError = true, .name = "loadFailed", .message = "no fill"});
  EXPECT_FALSE(views.canShowView());
  EXPECT_THAT(game.alertText(), testing::HasSubstr("Error: loadFailed"));
  EXPECT_THAT(game.alertText(), testing::HasSubstr("no fill"));
  sdk.emit({.type = Type::adUnavailable});
  views.showView(15);
  // Drops the show that waits for seat 15. The view that becomes ready next is therefore not
  // shown, and the count stays at 3.
  sdk.emit({.type = Type::adUnavailable});
  sdk.emit({.type = Type::adReady});
  EXPECT_EQ(sdk.showCount, 3) << "the pending show was given up";
}

TEST(MediaBrix, OnlyAndroidHasTheViews) {
  // PluginGame makes the rewarded views available here too, so it is the device that keeps them
  // from starting.
  PluginGame game("iphone");
  UnloadedNetworkHost host(game.modules());
  MediaBrix views(host.parts());
  views.showView(13);
  game.fakes.rewardedViews.emit({.type = RewardedViewService::Event::Type::adReady});
  EXPECT_EQ(game.fakes.rewardedViews.initCount + game.fakes.rewardedViews.loadCount +
                game.fakes.rewardedViews.showCount,
            0);
  EXPECT_FALSE(views.canShowView());
}

}  // namespace
}  // namespace vantoro
