#include "ads/ads.hpp"
#include "platform/services/adverts.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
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

constexpr Milliseconds cansCollected = 35s;

/// In the venue, on a device whose advert and survey plug-ins are there.
class PluginGame : public ReadyGame {
public:
  explicit PluginGame(std::string device)
      : ReadyGame({.seatsFilled = 12},
                  {.device = std::move(device), .prepare = [](FakeServices& f) {
                     f.videoAdverts.available = true;
                     f.tvAdverts.available = true;
                     f.surveys.available = true;
                   }}) {}

  Ads& ads() const { return modules().ads; }
  int credits() const { return player().consumableData.playerCredits; }
  EpochTime now() const { return context().clock.utcSecond(); }

  /// The edition's ids have come, and the video plug-in has started and loaded its first video.
  void startVideos() {
    edition().fyberID = "video-app";
    edition().fyberToken = "token";
    ads().fyberManager->init();
    fakes.videoAdverts.emit({.phase = Phase::init});
    run(3s);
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

  game.videoEvent(Status::loaded);
  game.modules().shell.showAd(AdType::zorbit);
  EXPECT_EQ(sdk.shows, std::vector{Kind::video});
  game.videoEvent(Status::rewarded);
  game.videoEvent(Status::completed);
  game.run(cansCollected);
  EXPECT_EQ(game.credits(), before + 300);
  EXPECT_EQ(std::ranges::count(sdk.loads, Kind::video), 2) << "the next video";

  game.player().prevT[13] = game.now();
  game.player().prevT[14] = game.now();
  game.ads().request.aimAt(13);
  game.videoEvent(Status::loaded);
  game.modules().shell.showAd(AdType::locked);
  game.videoEvent(Status::completed);
  EXPECT_FALSE(game.player().prevT.contains(13));
  EXPECT_TRUE(game.player().prevT.contains(14));
  EXPECT_FALSE(game.ads().request.adSeatNum());

  game.videoEvent(Status::loaded);
  game.modules().shell.showAd(AdType::zorbit);
  game.videoEvent(Status::aborted);
  game.run(cansCollected);
  EXPECT_EQ(game.credits(), before + 300);
  EXPECT_TRUE(game.player().prevT.contains(14));
}

TEST(HandheldAdverts, WithoutAVideoFailAtOnceAndRetryLoadErrorsOnOneTimer) {
  PluginGame game("iphone");
  game.modules().shell.showAd(AdType::zorbit);
  EXPECT_FALSE(game.ads().request.adType()) << "not started";
  ASSERT_TRUE(game.runUntil([&] { return !game.alertText().empty(); }, 5s));
  game.answerAlert(1);

  game.startVideos();
  FakeVideoAdverts& sdk = game.fakes.videoAdverts;
  game.modules().shell.showAd(AdType::zorbit);
  EXPECT_TRUE(sdk.shows.empty());
  EXPECT_FALSE(game.ads().request.adType());
  EXPECT_EQ(sdk.loads.back(), Kind::video);

  sdk.loads.clear();
  game.videoEvent(Status::loadError, true);
  game.videoEvent(Status::unavailable, true);
  EXPECT_EQ(sdk.loads, std::vector{Kind::interstitial}) << "the first interstitial at once";
  game.run(61s);
  EXPECT_EQ(std::ranges::count(sdk.loads, Kind::video), 2);
  game.videoEvent(Status::loaded);
  game.run(61s);
  EXPECT_EQ(std::ranges::count(sdk.loads, Kind::video), 2);
}

TEST(TvAdverts, ARewardWaitsForTheQuestionToCloseAndLiftsTheSeatItWasWatchedFor) {
  PluginGame game("tv");
  game.startTelevisionAdverts();
  ASSERT_TRUE(game.ads().tvAdManager->isSDKCompatible());
  game.player().prevT[13] = game.now();
  game.player().prevT[14] = game.now();

  game.ads().request.aimAt(13);
  game.modules().shell.showAd(AdType::locked);
  EXPECT_TRUE(game.fakes.tvAdverts.shows.empty()) << "not loaded yet";
  game.tvEvent(TvType::loaded, Placement::stageFailed);
  EXPECT_EQ(game.fakes.tvAdverts.shows, std::vector{Placement::stageFailed});

  ASSERT_TRUE(openSeat(game, 15));
  game.tvEvent(TvType::reward, Placement::stageFailed, "6");
  game.ads().request.aimAt(14);  // Another lock asked about meanwhile.
  game.run(6s);
  EXPECT_TRUE(game.player().prevT.contains(13));
  ASSERT_TRUE(answerWrong(game));
  game.run(6s);
  EXPECT_FALSE(game.player().prevT.contains(13));
  EXPECT_TRUE(game.player().prevT.contains(14));
}

TEST(TvAdverts, PayAReportedAmountOnlyWhenItIsAWholeNumberOfCansInRange) {
  PluginGame game("tv");
  game.startTelevisionAdverts();
  const struct {
    std::string message;
    int credits;
  } cases[] = {{"4", 200},   {"", 300},    {"0", 300}, {"2.5", 300},
               {"ten", 300}, {"1e9", 300}, {"-3", 300}};
  for (const auto& [message, credits] : cases) {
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
  EXPECT_EQ(sdk.initCount, 1);
  EXPECT_TRUE(surveys.isLive());

  const int before = game.credits();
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

  surveys.show();
  EXPECT_EQ(sdk.showCount, 0);
  EXPECT_THAT(game.alertText(), testing::HasSubstr("No survey available"));
  sdk.hasOne = true;
  game.answerAlert(1);
  surveys.show();
  EXPECT_EQ(sdk.showCount, 1);
}

}  // namespace
}  // namespace vantoro
