/*
 * Checks a charity campaign at three levels: the reader on bare JSON, the partner object against a
 * loopback server, and the ticker of a running game. A partner case stores or serves a campaign
 * list, builds the partner from a test context, lets the driver run, and then compares the
 * campaign, the files left behind and the requests the server counted. The server comes first,
 * because the context's settings carry its address and the partner reads through that context.
 * Listeners are attached before update(), since a tip published earlier would go unseen.
 */
#include <gmock/gmock.h>

#include "ads/ads.hpp"
#include "ads/charity/charityCampaign.hpp"
#include "ads/charity/charityPartner.hpp"
#include "app/modules/modules.hpp"
#include "overlay/overlay.hpp"
#include "platform/files/files.hpp"
#include "platform/json/json.hpp"
#include "support/charityStandIn.hpp"
#include "support/contentStoreStandIn.hpp"
#include "support/contextDriver.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr const char* tickerPath = "/pmcamp/assets/greenrows/spring/greenrows_ticker.png";

/// The stand-in's campaign with some of its members replaced.
Json campaignWith(const Json& changes) {
  // Starts from a sound entry, so that a case can only fail for the members it changes. The result
  // goes back under the same edition and store keys, which the reader looks up.
  Json campaign = CharityStandIn::campaignList()["Ondrela"]["google"];
  for (const auto& [key, value] : changes.members()) campaign.set(key, value);
  return Json::object({{"Ondrela", Json::object({{"google", campaign}})}});
}

// The order of the members matters: the server is up before the settings take its address, and the
// partner is destroyed before the context it was built from. The listener captures this, so a
// Charity must stay where it was built.
struct Charity {
  // The body runs after the partner is built, so tips holds only what is published from then on.
  Charity() {
    charity.serveCampaigns(store);
    test.scope().listen(partner.tipPublished,
                        [this](const std::optional<std::string>& tip) { tips.push_back(tip); });
  }

  LoopbackServer store;
  CharityStandIn charity;
  ContextDriver test{{.settings = Json::object({{"s3Path", store.url("/")}})}};
  CharityPartner partner{test.context()};
  // An empty optional is a publication too, which keeps "the tip was withdrawn" apart from
  // "nothing was published".
  std::vector<std::optional<std::string>> tips;
};

// A bad picture member costs that picture alone: the campaign still reads and keeps its tip. A bad
// folder costs the ticker and the icon alike.
TEST(CharityCampaign, KeepsOnlyPlainPictureNamesInAPlainFolderAndSensibleSizes) {
  struct Case {
    const char* name;
    Json changes;
    bool hasTicker;
    bool hasShopIcon = true;
  };
  // The save has a plain name and is refused for not being a picture. The number 1e300 is valid
  // JSON but fits no integer, "96" is not converted from text, and 95.5 is in range but not whole.
  const Case cases[] = {
      {"sound", Json::object(), true},
      {"a folder up", Json::object({{"tickerImage", "../greenrows_ticker.png"}}), false},
      {"a path", Json::object({{"tickerImage", "spring/greenrows_ticker.png"}}), false},
      {"a save", Json::object({{"tickerImage", "userData.json"}}), false},
      {"hidden", Json::object({{"tickerImage", ".greenrows.png"}}), false},
      {"a number", Json::object({{"tickerImage", 7}}), false},
      {"folder up", Json::object({{"folder", "greenrows/../../"}}), false, false},
      {"folder at the root", Json::object({{"folder", "/etc/"}}), false, false},
      {"folder of blanks", Json::object({{"folder", "a//b/"}}), false, false},
      {"huge icon",
       Json::object({{"shopIcon", Json::object({{"name", "i.png"}, {"w", 1e300}, {"h", 96}})}}),
       true, false},
      {"icon size as text",
       Json::object({{"shopIcon", Json::object({{"name", "i.png"}, {"w", "96"}, {"h", 96}})}}),
       true, false},
      {"icon of half a unit",
       Json::object({{"shopIcon", Json::object({{"name", "i.png"}, {"w", 95.5}, {"h", 96}})}}),
       true, false},
      {"icon as a list", Json::object({{"shopIcon", Json::array({"i.png", 96, 96})}}), true, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const auto campaign = readCampaign(campaignWith(each.changes), "Ondrela", AppStore::google);
    ASSERT_TRUE(campaign);
    // A refused ticker is reported as an empty name, a refused icon as an absent optional, hence
    // the two forms of check.
    EXPECT_EQ(campaign->tickerImage.empty(), !each.hasTicker);
    EXPECT_EQ(campaign->shopIcon.has_value(), each.hasShopIcon);
    EXPECT_EQ(campaign->tip, CharityStandIn::tip);
  }
  // Text members of the wrong type read as empty text and do not cost the campaign.
  const auto wrongTypes = readCampaign(campaignWith(Json::object({{"tip", 12}, {"code", true}})),
                                       "Ondrela", AppStore::google);
  EXPECT_EQ(wrongTypes->tip, "");
  EXPECT_EQ(wrongTypes->code, "");

  // Unlike a bad member, these leave no campaign at all: no such edition, no such store, an entry
  // that is a list, and the edition's name as an array element instead of a key.
  for (const char* list :
       {R"({"Zimra": {"google": {"tip": "x"}}})", R"({"Ondrela": {"apple": {"tip": "x"}}})",
        R"({"Ondrela": {"google": ["tip", "x"]}})", R"(["Ondrela"])"}) {
    EXPECT_FALSE(readCampaign(Json::parseOrNull(list), "Ondrela", AppStore::google)) << list;
  }
}

TEST(CharityPartner, TakesUpTheDownloadedCampaignAndFetchesItsPicturesOnce) {
  Charity world;
  CharityPartner& partner = world.partner;
  int tickerPictures = 0;
  world.test.scope().listen(partner.tickerPictureArrived, [&](const std::string& file) {
    EXPECT_EQ(file, CharityStandIn::tickerPicture);
    ++tickerPictures;
  });
  EXPECT_EQ(partner.campaign().tip, "");

  partner.update();
  // The shop icon is the finishing line: the checks below expect the other two pictures without
  // any more running time.
  ASSERT_TRUE(world.test.runUntil([&] { return partner.campaign().hasShopIcon; }, 10s));
  const CharityCampaign& campaign = partner.campaign();
  EXPECT_EQ(campaign.tip, CharityStandIn::tip);
  EXPECT_TRUE(campaign.hasTicker && campaign.hasBillboard);
  EXPECT_EQ(tickerPictures, 1);
  EXPECT_THAT(world.tips, ElementsAre(CharityStandIn::tip));
  EXPECT_THAT(world.test->files.list(Directory::temporary),
              UnorderedElementsAre(CharityStandIn::tickerPicture, CharityStandIn::billboardPicture,
                                   CharityStandIn::shopPicture));
  EXPECT_THAT(world.store.requests(CharityStandIn::listPath).at(0).query,
              testing::StartsWith("r="));

  // At most one download in 10 s; the pictures that are there are not fetched again.
  world.test.run(5s);
  // This call comes within ten seconds of the first and is dropped, not postponed: six seconds
  // later the count is still one. The next call is past the limit and goes out.
  partner.update();
  world.test.run(6s);
  EXPECT_EQ(world.store.requests(CharityStandIn::listPath).size(), 1U);
  partner.update();
  ASSERT_TRUE(world.test.runUntil(
      [&] { return world.store.requests(CharityStandIn::listPath).size() == 2; }, 5s));
  // So far only the request has been seen. The extra second lets the reply be taken up, so that
  // its tip is published and a repeated picture request would show.
  world.test.run(1s);
  EXPECT_TRUE(partner.campaign().hasTicker);
  EXPECT_EQ(world.store.requests(tickerPath).size(), 1U);
  // The tip is published for each list taken up, even when its text is unchanged.
  EXPECT_THAT(world.tips, ElementsAre(CharityStandIn::tip, CharityStandIn::tip));
}

TEST(CharityPartner, ReplacesTheStoredListOnlyWithAWholeListAndEmptiesTheCampaignWithoutOurs) {
  struct Case {
    const char* name;
    ServedReply reply;
    bool isStored;
  };
  const std::string elsewhere = R"({"Zimra": {"google": {"tip": "Not ours"}}})";
  // The error page and the cut-off reply carry the same text as the accepted list, so only the
  // status or the break can be the reason for refusing them. The empty array shows that parsing is
  // not enough: the list must be an object.
  const Case cases[] = {
      {"error page", {.status = 500, .body = elsewhere}, false},
      {"not JSON", {.body = "<html>"}, false},
      {"a list", {.body = "[]"}, false},
      {"cut off", {.body = elsewhere, .fault = ServedReply::Fault::cutOff}, false},
      {"none of ours", {.body = elsewhere}, true},
  };
  const std::string saved = CharityStandIn::campaignList().dump();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    LoopbackServer store;
    CharityStandIn().serveCampaigns(store);
    store.serve(CharityStandIn::listPath, each.reply);
    ContextDriver test({.settings = Json::object({{"s3Path", store.url("/")}}),
                        .documents = {{std::string(campaignListFile), saved}}});
    CharityPartner partner(test.context());
    std::vector<std::optional<std::string>> tips;
    test.scope().listen(partner.tipPublished,
                        [&](const std::optional<std::string>& tip) { tips.push_back(tip); });
    // Read before update(), so this campaign can only come from the stored list.
    EXPECT_EQ(partner.campaign().tip, CharityStandIn::tip);

    partner.update();
    test.run(3s);
    // The reply is stored as the text that came, not as a fresh dump of the parsed list.
    EXPECT_EQ(test->files.read(campaignListFile).value_or(""),
              each.isStored ? each.reply.body : saved);
    if (each.isStored) {
      EXPECT_EQ(partner.campaign().tip, "");
      EXPECT_THAT(tips, ElementsAre(std::nullopt));
    } else {
      EXPECT_EQ(partner.campaign().tip, CharityStandIn::tip);
      EXPECT_THAT(tips, IsEmpty());
    }
  }
}

TEST(CharityPartner, AHostileListWritesNothingOutsideItsPlace) {
  LoopbackServer store;
  // Whatever the campaign asks for comes, so that only its names decide what is written.
  const std::string picture = CharityStandIn::badgePicture(8);
  store.serve("/pmcamp/*", picture);
  const Json hostile = Json::object(
      {{"Ondrela",
        Json::object({{"google", Json::object({{"tip", Json::array({"a"})},
                                               {"folder", "../../"},
                                               {"tickerImage", "ticker.png"},
                                               {"billboard", "userData.json"},
                                               {"shopIcon", Json::object({{"name", "/tmp/x.png"},
                                                                          {"w", -1},
                                                                          {"h", 1e12}})}})}})}});
  store.serve(CharityStandIn::listPath, hostile.dump());
  ContextDriver test({.settings = Json::object({{"s3Path", store.url("/")}})});
  CharityPartner partner(test.context());
  partner.update();
  test.run(3s);

  // With an unusable folder even the harmless name ticker.png is not asked for.
  for (const ServedRequest& request : store.requests()) {
    if (request.path.starts_with("/pmcamp/")) {
      EXPECT_EQ(request.path, CharityStandIn::listPath);
    }
  }
  for (const Directory directory : {Directory::documents, Directory::temporary}) {
    for (const std::string& file : test->files.list(directory)) {
      // Compares contents and not names, so the picture is found whatever it was stored as.
      EXPECT_NE(test->files.read(file, directory), picture) << file;
    }
  }
  // The list is a whole object and is stored as it came; its members are judged when it is read.
  EXPECT_EQ(test->files.read(campaignListFile), hostile.dump());
  const CharityCampaign& campaign = partner.campaign();
  EXPECT_FALSE(campaign.hasTicker || campaign.hasBillboard || campaign.hasShopIcon);
  EXPECT_EQ(campaign.tip, "");
}

// No case calls update(): the stored list alone makes a new partner look for its pictures and
// fetch what is not there.
TEST(CharityPartner, CountsAPictureOnlyWhenItIsThereWhole) {
  const std::string saved = CharityStandIn::campaignList().dump();
  const std::string whole = CharityStandIn::badgePicture(16);
  struct Case {
    const char* name;
    std::optional<std::string> inTemporary;
    ServedReply served;
    bool hasTicker;
    std::size_t requests;
  };
  // The 404 in the first case would expose a needless request. Half a picture does not count as
  // present: it is fetched once and replaced. The third case sends the whole picture with a 404,
  // so only the status speaks against it.
  const Case cases[] = {
      {"there already", whole, {.status = 404}, true, 0},
      {"there but cut short", whole.substr(0, whole.size() / 2), {.body = whole}, true, 1},
      {"not found", std::nullopt, {.status = 404, .body = whole}, false, 1},
      {"not a picture", std::nullopt, {.body = "<html>"}, false, 1},
      {"cut off", std::nullopt, {.body = whole, .fault = ServedReply::Fault::cutOff}, false, 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    LoopbackServer store;
    store.serve(tickerPath, each.served);
    ContextDriver test({.settings = Json::object({{"s3Path", store.url("/")}}),
                        .documents = {{std::string(campaignListFile), saved}}});
    if (each.inTemporary) {
      ASSERT_TRUE(test->files.write(CharityStandIn::tickerPicture, *each.inTemporary,
                                    Directory::temporary));
    }
    CharityPartner partner(test.context());
    test.run(3s);
    EXPECT_EQ(partner.campaign().hasTicker, each.hasTicker);
    EXPECT_EQ(store.requests(tickerPath).size(), each.requests);
    const auto kept = test->files.read(CharityStandIn::tickerPicture, Directory::temporary);
    // A refused download leaves nothing under the picture's name, so a later start cannot take a
    // part of it for the whole.
    EXPECT_EQ(kept.value_or(""), each.hasTicker ? whole : "");
  }
}

TEST(CharityPartner, PutsItsTipAndBadgeOnTheTickerOfTheRunningGame) {
  ContentStoreStandIn store;
  CharityStandIn charity;
  ReadyGame game({}, {.settings = charity.lieOn(store)});
  HeaderItems& bar = game.modules().overlay->headerItems;
  // It came before the ticker was built, so it waits its turn among the tips.
  ASSERT_TRUE(game.runUntil([&] { return bar.tickerText() == CharityStandIn::tip; }, 30min));
  // Only the text was waited for; the picture gets this much more running time before it is looked
  // for.
  game.run(1500ms);
  EXPECT_TRUE(game.shows(CharityStandIn::tickerPicture));
}

}  // namespace
}  // namespace vantoro
