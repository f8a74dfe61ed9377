#include <gmock/gmock.h>

#include "platform/files/files.hpp"
#include "server/partners/partnerAdverts.hpp"
#include "server/server.hpp"
#include "support/advertPartnerStandIn.hpp"
#include "support/gameServerStandIn.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST(PartnerAdverts, TheIconIsNamedFromItsAddress) {
  struct Case {
    std::string url;
    const char* file;
  };
  const Case cases[] = {
      {"https://cdn.example/icons/2025/spring/a.b/v1.png?x=1", "pubspringabv1pngx=1.png"},
      {"https://cdn.example/icons/2025/spring/ab/v1.png", "pubspringabv1png.png"},
      {"https://cdn.example/icons/seat_hunt.png", "pubseat_huntpng.png"},
      {"https://cdn.example//icons///a/b/c", "pubc.png"},
      {"https://cdn.example/", "pubcdnexample.png"},
      {"", ""},
      {"https://cdn.example/a/..\\..\\userData", ""},
      {"https://cdn.example/" + std::string(300, 'a'), ""},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(partnerIconFile(each.url), each.file) << each.url;
  }
}

TEST(PartnerAdverts, OnlyAnOkReplyWithAnIconIsAnAdvert) {
  const Json sound = Json::parseOrNull(R"({"status": "ok", "ads": [{"icon_url": "https://i/a.png",
      "click_url": "https://go", "title": "T", "description": "D",
      "beacons": [{"url": "https://b/1"}, {"url": 7}, "https://b/2"]}]})");
  const auto advert = readPartnerAdvert(sound);
  ASSERT_TRUE(advert);
  EXPECT_EQ(advert->iconUrl, "https://i/a.png");
  EXPECT_EQ(advert->record.headline, "T");
  EXPECT_EQ(advert->record.body, "D");
  EXPECT_EQ(advert->record.clickUrl, "https://go");
  EXPECT_THAT(advert->record.beacons, ElementsAre("https://b/1"));
  EXPECT_FALSE(advert->record.isHouseAd);

  for (const char* reply : {R"({"status": "ok", "ads": []})", R"({"status": "ok"})",
                            R"({"status": "error", "ads": [{"icon_url": "https://i/a.png"}]})",
                            R"({"status": "ok", "ads": [{"icon_url": 12}]})",
                            R"({"status": "ok", "ads": {"icon_url": "https://i/a.png"}})",
                            R"({"status": "ok", "ads": ["https://i/a.png"]})"}) {
    EXPECT_FALSE(readPartnerAdvert(Json::parseOrNull(reply))) << reply;
  }
}

/// The game against the stand-ins of the game server and the partner.
struct Partner {
  explicit Partner(std::string device = "phone", Json extra = Json::object())
      : game({}, {.device = std::move(device), .settings = settings(std::move(extra)), .seed = 3}) {
    game.scope().listen(
        game.modules().server.events.houseAdvertWanted,
        [this](bool defaultOnly, const auto&) { houseAdverts.push_back(defaultOnly); });
  }

  Json settings(Json extra) const {
    Json all = server.settings();
    all.merge(partner.settings());
    all.merge(extra);
    return all;
  }
  RemoteConnect& client() { return *game.modules().server.remoteConnect; }
  /// Asks for one advert. The venue asks for its billboards' as well, at its build and now and
  /// then, so what is counted is what this one asked.
  std::optional<BillboardAdRecord> ask() {
    houseAdverts.clear();
    requestsBefore = partner.promotionRequests().size();
    std::vector<std::optional<BillboardAdRecord>> given;
    client().getPubAdvert(
        [&given](std::optional<BillboardAdRecord> record) { given.push_back(std::move(record)); });
    game.run(2s);
    EXPECT_LE(given.size(), 1u);
    return given.empty() ? std::nullopt : given.front();
  }

  std::size_t requestsSince() const { return partner.promotionRequests().size() - requestsBefore; }

  GameServerStandIn server;
  AdvertPartnerStandIn partner;
  ReadyGame game;
  std::vector<bool> houseAdverts;
  std::size_t requestsBefore = 0;
};

TEST(PartnerAdverts, BringsThePartnersAdvertsWithTheirIconsAndCountsTheirImpressions) {
  Partner test;
  const auto first = test.ask();
  ASSERT_TRUE(first);
  EXPECT_THAT(first->beacons, ElementsAre(HasSubstr("/beacon/impression")));
  EXPECT_TRUE(test.game->files.exists(first->filename, Directory::temporary));

  ASSERT_EQ(test.requestsSince(), 1u);
  const auto fields = test.partner.promotionRequests().back().fields;
  EXPECT_EQ(fields.at("app_token"), AdvertPartnerStandIn::appToken);
  EXPECT_EQ(fields.at("os"), "android");
  EXPECT_EQ(fields.at("partner"), "Vantoro");
  EXPECT_EQ(fields.at("icon_size"), "150x150") << "A phone this size has the half-sized pictures.";
  EXPECT_EQ(fields.at("android_advertiser_id_md5"), test.game.progress().install.deviceid);
  EXPECT_FALSE(fields.contains("method")) << "None of the game server's own fields.";

  const auto second = test.ask();
  ASSERT_TRUE(second);
  EXPECT_NE(second->headline, first->headline) << "The partner's two in turn.";
  const auto icons = [&test] {
    std::size_t count = 0;
    for (const auto& promotion : AdvertPartnerStandIn::promotions()) {
      count += test.partner.loopback().requests(promotion.iconPath).size();
    }
    return count;
  };
  const std::size_t iconsBefore = icons();
  EXPECT_EQ(test.ask()->filename, first->filename);
  EXPECT_EQ(test.ask()->filename, second->filename);
  EXPECT_EQ(icons(), iconsBefore) << "A kept icon serves again.";

  const std::size_t beaconsBefore = test.partner.beacons().size();
  test.client().postPubReport("impression", first->beacons.front());
  test.client().postPubReport("impression", "http://elsewhere.example/beacon");
  test.game.run(2s);
  EXPECT_EQ(test.partner.beacons().size(), beaconsBefore + 1);
}

TEST(PartnerAdverts, FallBackOnOurOwnAdvertWheneverThePartnerCannotServe) {
  struct Case {
    const char* name;
    const char* device;
    Json settings;
    bool asksPartner;
    bool defaultOnly = false;
  };
  const Case cases[] = {
      {"a token it does not know", "phone", Json::object({{"pubSecurity", "wrong"}}), true},
      {"Amazon's build", "phone", Json::object({{"isAmazon", true}}), false},
      {"Amazon's video build", "phone", Json::object({{"isAmazon", true}, {"isVideoBuild", true}}),
       true},
      {"a television", "tv", Json::object(), false},
      {"the television maker's build", "phone", Json::object({{"isNorvelt", true}}), false, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Partner test(each.device, each.settings);
    // Only the television maker's build has a default advert of its own: its channel.
    const auto given = test.ask();
    EXPECT_EQ(given.has_value(), each.defaultOnly);
    EXPECT_TRUE(!given || given->isDefaultAd);
    EXPECT_THAT(test.houseAdverts, ElementsAre(each.defaultOnly));
    EXPECT_EQ(test.requestsSince(), each.asksPartner ? 1u : 0u);
  }

  Partner silent("phone", Json::object({{"isDebug", true}}));
  silent.partner.loopback().setRefusing(true);
  EXPECT_FALSE(silent.ask());
  EXPECT_THAT(silent.houseAdverts, ElementsAre(false));
  EXPECT_THAT(silent.game.logLines,
              Not(testing::Contains(HasSubstr(AdvertPartnerStandIn::appToken))));
  EXPECT_THAT(silent.game.logLines, Not(testing::Contains(HasSubstr("stand-in%27s"))));
}

TEST(PartnerAdverts, TheSimulatorAsksWithTheTestValuesAndCountsNoImpression) {
  Partner test("simulator", Json::parseOrNull(R"({"serverTestValues": {"partner": {
      "appToken": "a test token", "deviceModel": "Test Model", "osVersion": "9",
      "bundleID": "com.example.test"}}})"));
  test.ask();
  ASSERT_EQ(test.requestsSince(), 1u);
  // Only the test values, and nothing of the device.
  EXPECT_THAT(test.partner.promotionRequests().back().fields,
              testing::UnorderedElementsAre(
                  testing::Pair("app_token", "a test token"), testing::Pair("icon_size", "150x150"),
                  testing::Pair("os_version", "9"), testing::Pair("device_model", "Test Model"),
                  testing::Pair("bundle_id", "com.example.test"), testing::Pair("os", "Android"),
                  testing::Pair("oshelper", "Android")));
  test.client().postPubReport("impression", test.partner.loopback().url("/beacon/impression"));
  test.game.run(2s);
  EXPECT_THAT(test.partner.beacons(), IsEmpty());
}

}  // namespace
}  // namespace vantoro
