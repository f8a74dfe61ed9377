#include <gmock/gmock.h>

#include "ads/ads.hpp"
#include "ads/billboards/billboardPopup.hpp"
#include "ads/billboards/houseAdverts.hpp"
#include "ads/charity/charityPartner.hpp"
#include "app/modules/modules.hpp"
#include "platform/files/files.hpp"
#include "platform/json/json.hpp"
#include "server/server.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/catalogue.hpp"
#include "shared/state/visibleArea.hpp"
#include "support/charityStandIn.hpp"
#include "support/contentStoreStandIn.hpp"
#include "support/contextDriver.hpp"
#include "support/gameServerStandIn.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"
#include "venue/venueScene.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// Turns the callback into a return value. It works only for a source that answers before `getAd`
// returns, as the callback writes to a local of this function. Empty means that no advert was
// given.
std::optional<BillboardAdRecord> nextOf(BillboardSource& source) {
  std::optional<BillboardAdRecord> given;
  source.getAd([&given](std::optional<BillboardAdRecord> advert) { given = std::move(advert); });
  return given;
}

/// A venue on the stand-ins of the game server and the content store.
struct Billboards {
  explicit Billboards(Json extra = Json::object(),
                      const std::function<void(LoopbackServer&)>& prepare = nullptr) {
    // Runs before the game exists, so that its very first requests already get the prepared
    // replies.
    if (prepare) prepare(store.loopback());
    Json settings = gameServer.settings();
    settings.merge(store.settings());
    settings.merge(extra);
    game = std::make_unique<ReadyGame>(SavedGame{.seatsFilled = 12},
                                       TestOptions{.settings = std::move(settings)});
  }

  Ads& ads() { return game->modules().ads; }
  // One picture of each kind stands for its list: the house picture lies in the default directory,
  // the traded one among the temporary files.
  bool hasPictures() {
    return (*game)->files.exists("ad_Plovant.png") &&
           (*game)->files.exists(ContentStoreStandIn::orchardPoster, Directory::temporary);
  }
  std::vector<GameServerCall> promos() const { return gameServer.calls("trackCrossPromo"); }

  GameServerStandIn gameServer;
  ContentStoreStandIn store;
  std::unique_ptr<ReadyGame> game;
};

TEST(BillboardSources, HouseAndTradedAdvertsComeInTurnOnceTheirPicturesAreWhole) {
  // Only Zimra has a package name in the catalogue of this run.
  Billboards world(Json::parseOrNull(R"({"catalogue": {"Zimra": {"logtab":
      ["banner_Zimra.png", "com.example.zimra", "", "", "1234", ""]}}})"));
  ASSERT_TRUE(world.game->runUntil([&] { return world.hasPictures(); }, 30s));
  world.game->run(1s);

  // Ondrela's own poster never shows; the others come round in turn.
  std::vector<std::string> house;
  // Eight calls make two full rounds of the four adverts that may show.
  for (int count = 0; count < 8; ++count) {
    const auto advert = nextOf(*world.ads().billboardVantoroAd);
    ASSERT_TRUE(advert);
    EXPECT_TRUE(advert->isHouseAd && !advert->isTradedAd);
    EXPECT_EQ(advert->clickUrl,
              advert->filename == "ad_Zimra.png" ? "market://details?id=com.example.zimra" : "");
    EXPECT_EQ(advert->buttonName, advert->filename == "ad_Plovant.png" ? "Take a seat" : "");
    // Ties the two names together: `Zimra` as the server name goes with `ad_Zimra.png`.
    EXPECT_EQ("ad_" + advert->serverName + ".png", advert->filename);
    EXPECT_EQ(advert->dimensions.w, 200);
    house.push_back(advert->filename);
  }
  EXPECT_THAT(
      std::vector(house.begin(), house.begin() + 4),
      UnorderedElementsAre("ad_Zimra.png", "ad_Kestova.png", "ad_Corrandel.png", "ad_Plovant.png"));
  // The order within a round is left open above, but the second round has to repeat it exactly.
  EXPECT_EQ(std::vector(house.begin(), house.begin() + 4),
            std::vector(house.begin() + 4, house.end()));
  // Both lists are asked for past the caches: the house list with the time, the traded list with
  // a random fraction.
  const auto queryOf = [&](std::string_view list) {
    return world.store.loopback().requests(list).at(0).query;
  };
  EXPECT_THAT(queryOf(ContentStoreStandIn::houseListPath), testing::MatchesRegex("[0-9]+"));
  EXPECT_THAT(queryOf(ContentStoreStandIn::tradedListPath), testing::MatchesRegex("r=0\\.[0-9]+"));

  // Two calls must give both traded adverts, whichever comes first.
  const auto first = nextOf(*world.ads().billboardTradedAd);
  const auto second = nextOf(*world.ads().billboardTradedAd);
  ASSERT_TRUE(first && second);
  EXPECT_THAT((std::vector{first->tradeAdName, second->tradeAdName}),
              UnorderedElementsAre("Lanternfield", "OrchardHop"));
  EXPECT_TRUE(first->isTradedAd && !first->isHouseAd);
  EXPECT_EQ(first->promoName, first->tradeAdName);
  EXPECT_EQ(first->dimensions.h, 200);
  EXPECT_THAT(first->clickUrl, StartsWith("market://details?id=com."));

  // Each traded picture is reported once a run, however often the list comes.
  world.ads().billboardTradedAd->update();
  world.game->run(3s);
  std::vector<std::string> reported;
  // An impression is reported with `i` 1 and `cl` 0; a click, tested further down, has them the
  // other way round.
  for (const GameServerCall& call : world.promos()) {
    EXPECT_EQ(call.field("pl"), "billboard");
    EXPECT_EQ(call.field("i"), "1");
    EXPECT_EQ(call.field("cl"), "0");
    reported.push_back(call.field("p"));
  }
  EXPECT_THAT(reported, UnorderedElementsAre("Lanternfield", "OrchardHop"));
}

TEST(BillboardSources, AListThatIsNotWholeLeavesTheStoredOne) {
  const std::string saved = ContentStoreStandIn::houseList().dump();
  // Three ways to fail: a whole list under an error status, a good status with a body that is no
  // JSON, and a good list whose transfer breaks off.
  for (const ServedReply& reply :
       {ServedReply{.status = 500, .body = saved}, ServedReply{.body = "<html>"},
        ServedReply{.body = saved, .fault = ServedReply::Fault::cutOff}}) {
    ContentStoreStandIn store;
    store.loopback().serve(ContentStoreStandIn::houseListPath, reply);
    // The stored list has no rows for this game, so a wrongly accepted reply would show up both in
    // the file and in the rows.
    ContextDriver test({.settings = store.settings(),
                        .documents = {{std::string(houseListFile), R"({"Ondrela": []})"}}});
    HouseAdverts house(test.context());
    house.update();
    test.run(4s);
    EXPECT_EQ(test->files.read(houseListFile), R"({"Ondrela": []})");
    // With an empty stored list the house falls back on its built-in rows, so the two counts
    // agree.
    EXPECT_EQ(house.rows().size(), builtInHouseRows(test.context()).size());
    // Any answer of the store, even one without a list, fetches the pictures that the rows lack.
    EXPECT_EQ(store.loopback().requests("/catLists/downloads/pubnative/ad_Zimra.png").size(), 1U);
  }
}

TEST(BillboardSources, ASavedHousePictureShowsOnlyWholeAndACutOneOnceItHasComeAgain) {
  const std::string picture = CharityStandIn::badgePicture(8);
  ContentStoreStandIn store;
  // One picture is whole and the other is cut to its first half, so the file of the second exists
  // but cannot be shown.
  ContextDriver test({.settings = store.settings(),
                      .documents = {{"ad_Plovant.png", picture},
                                    {"ad_Kestova.png", picture.substr(0, picture.size() / 2)}}});
  HouseAdverts house(test.context());
  const auto shown = [&house] {
    std::set<std::string> files;
    // Twice as many calls as there are rows, so that each row has its turn; a call that gives no
    // advert is passed over.
    for (std::size_t count = 0; count < 2 * house.rows().size(); ++count) {
      if (const auto advert = house.nextAdvert()) files.insert(advert->filename);
    }
    return files;
  };
  EXPECT_THAT(shown(), testing::Contains("ad_Plovant.png"));
  EXPECT_THAT(shown(), testing::Not(testing::Contains("ad_Kestova.png")));

  // The update fetches the cut picture again, and nothing else in the test could make it whole.
  house.update();
  test.run(4s);
  EXPECT_THAT(shown(), testing::IsSupersetOf({"ad_Plovant.png", "ad_Kestova.png"}));
}

TEST(BillboardSources, AHostileListWritesNothingOutsideItsPlace) {
  // Only `house.png` is acceptable. The others have a name with a path, a name not open to a list,
  // a name that is no text, a size that is huge, fractional or given as text, or are no row at
  // all. The odd values after the size of the last row do not rule it out.
  const Json house = Json::parseOrNull(R"({"Ondrela": [
      ["../userData.png", 200, 200], ["userData.json", 200, 200], ["friend1001.png", 200, 200],
      ["/tmp/x.png", 200, 200], [12, 200, 200], ["big.png", 1e300, 200], ["text.png", "200", 200],
      ["half.png", 20.5, 200], "a row of text", {"1": "object.png"},
      ["house.png", 200, 200, 4, 5, ["title"], 7, 8]]})");
  // Here the folder counts as well: going up, passing through `..`, starting at the root or being
  // a number each rules a row out, as do a negative or huge size and a name that is no picture.
  // Only `traded.png` is left.
  const Json traded = Json::parseOrNull(R"({"Ondrela": [
      ["../", "up.png"], ["a/../b/", "through.png"], ["/abs/", "root.png"], [7, "folder.png"],
      ["partners/", "negative.png", -5], ["partners/", "huge.png", 200, 1e12],
      ["partners/", "tradedAds_v3.json"],
      ["partners/", "traded.png", 200, 200, 1, false, ["x"], 8, 9, {"game": 1}, "yes"]]})");
  // Whatever the lists ask for comes, so that only their names decide what is written.
  const std::string picture = CharityStandIn::badgePicture(8);
  Billboards world(Json::object(), [&](LoopbackServer& store) {
    store.serve(ContentStoreStandIn::houseListPath, house.dump());
    store.serve(ContentStoreStandIn::tradedListPath, traded.dump());
    store.serve("/catLists/downloads/pubnative/*", picture);
    store.serve("/cross_pr/*", picture);
  });
  world.game->run(5s);

  // Files are found by content, not by name, so a picture written under an unexpected name in
  // either directory is noticed too.
  std::vector<std::string> holdingIt;
  for (const Directory directory : {Directory::documents, Directory::temporary}) {
    for (const std::string& file : (*world.game)->files.list(directory)) {
      // The catalogue fetches posters of its own from the same folder.
      const bool isCatalogues =
          std::ranges::count(world.game->context().catList.startUp().pubAdDownloads, file);
      if (!isCatalogues && (*world.game)->files.read(file, directory) == picture) {
        holdingIt.push_back(file);
      }
    }
  }
  EXPECT_THAT(holdingIt, UnorderedElementsAre("house.png", "traded.png"));

  // The row's picture is used although its later fields have the wrong types; those fields come
  // out empty.
  const auto advert = nextOf(*world.ads().billboardTradedAd);
  ASSERT_TRUE(advert);
  EXPECT_EQ(advert->filename, "traded.png");
  EXPECT_EQ(advert->clickUrl, "") << "A link of the wrong type is none.";
  EXPECT_EQ(advert->tradeAdName, "");
  EXPECT_TRUE(world.promos().empty()) << "Without the promoted game's name, nothing is reported.";
}

TEST(BillboardSources, TheCharityBillboardShowsOnceItsPictureIsWholeAndElseAHouseAdvert) {
  CharityStandIn charity;
  Billboards world;
  ASSERT_TRUE(world.game->runUntil([&] { return world.hasPictures(); }, 30s));
  const auto before = nextOf(*world.ads().billboardPlaymobAd);
  ASSERT_TRUE(before);
  // No campaign has been served yet, so the charity source hands out a house advert instead of
  // nothing.
  EXPECT_TRUE(before->isHouseAd);

  // The campaigns appear only after the first check. The refresh span then passes before the
  // manager is asked to update, and the wait ends once the campaign has its billboard.
  charity.serveCampaigns(world.store.loopback());
  world.game->run(campaignRefreshSpan);
  world.ads().playmobManager->update();
  ASSERT_TRUE(world.game->runUntil(
      [&] { return world.ads().playmobManager->campaign().hasBillboard; }, 10s));
  const auto after = nextOf(*world.ads().billboardPlaymobAd);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->filename, CharityStandIn::billboardPicture);
  EXPECT_EQ(after->clickUrl, charityShopLink);
  EXPECT_EQ(after->tradeAdName, "greenrows-spring");
  EXPECT_TRUE(after->isPlaymobAd);
  // The picture must be looked for among the temporary files, unlike the saved house pictures.
  EXPECT_EQ(pictureDirectory(*after), Directory::temporary);
}

TEST(BillboardPopup, OpensOnlyForWebAndStoreLinksAndTheShop) {
  struct Case {
    const char* url;
    bool opens;
  };
  // `shop` is the one word accepted without a scheme, while `na` and an empty link mean there is
  // nothing to open. The last case has an accepted scheme but contains a space, and that alone
  // refuses it.
  for (const Case& each :
       {Case{"https://lanternfield.example/", true}, Case{"market://details?id=com.a", true},
        Case{"itms-apps://app/id1", true}, Case{"shop", true}, Case{"na", false}, Case{"", false},
        Case{"mailto:a@example.org", false}, Case{"file:///etc/passwd", false},
        Case{"javascript:alert(1)", false}, Case{"https://a.example/x y", false}}) {
    EXPECT_EQ(opensPopup({.clickUrl = each.url}), each.opens) << each.url;
  }
}

/// Presses the button of the pop-up that shows.
void follow(ReadyGame& game, PubAdPopup& popup) {
  game.run(1s);
  // A fatal failure here leaves only this helper, and the calling test goes on. The two checks
  // also keep `find` below from being followed when there is no button.
  ASSERT_TRUE(popup.isShowing());
  ASSERT_TRUE(game.shows("pubAdButton"));
  game.find("pubAdButton")->firePress();
  game.run(1s);
  EXPECT_FALSE(popup.isShowing());
}

TEST(BillboardPopup, ATappedBillboardOpensItsPopupWhoseButtonReportsATradedClickAndOpensTheLink) {
  // Every billboard shows a traded advert, one renewed every two seconds.
  Billboards world(Json::object({{"pubAdMaxTime", 8}}), [](LoopbackServer& store) {
    store.serve("/adHandler/billboardAdHandler_v2.json",
                R"({"Ondrela": {"default": {"google": {"providerList": [["traded"]]}}}})");
  });
  ReadyGame& game = *world.game;
  const auto& panels = venueScene(game).theatre.adverts.panels();
  // Looks the panel up afresh on each call, because the adverts are renewed as the game runs. Null
  // while no panel shows the lantern poster.
  const auto traded = [&]() -> const AdvertPanel* {
    for (const AdvertPanel& panel : panels) {
      if (panel.imageObj->pictureName() == ContentStoreStandIn::lanternPoster) return &panel;
    }
    return nullptr;
  };
  ASSERT_TRUE(game.runUntil([&] { return traded() != nullptr; }, 30s));
  // Taken just before the tap, so that the click can be told from the impressions reported so far.
  const std::size_t impressions = world.promos().size();
  // No game time passes between the wait and this line, so the panel found there still shows the
  // poster.
  traded()->imageObj->firePress();
  game.run(300ms);
  PubAdPopup& popup = *world.ads().pubAdPopup;
  follow(game, popup);
  // Exactly one more call, which makes the last one the click.
  ASSERT_EQ(world.promos().size(), impressions + 1);
  const GameServerCall click = world.promos().back();
  EXPECT_EQ(click.field("p"), "Lanternfield");
  EXPECT_EQ(click.field("i"), "0");
  EXPECT_EQ(click.field("cl"), "1");
  EXPECT_THAT(game.fakes.urlOpener.opened,
              ElementsAre("market://details?id=com.lanternfield.game"));

  // A house advert opens its link and reports nothing; the shop only closes.
  popup.show({.filename = "images/norvelt_200.png",
              .clickUrl = "https://norvelt.example/",
              .isHouseAd = true,
              .houseAdName = "Norvelt",
              .isTradedAd = true});
  // The advert is marked both house and traded: the house mark wins, so its link opens but no
  // click is reported.
  follow(game, popup);
  popup.show({.filename = ContentStoreStandIn::orchardPoster,
              .clickUrl = "shop",
              .headline = "Plant a tree"});
  follow(game, popup);
  // Still the single click from the tapped billboard, after two more pop-ups were followed.
  EXPECT_EQ(world.promos().size(), impressions + 1);
  EXPECT_THAT(game.fakes.urlOpener.opened,
              ElementsAre("market://details?id=com.lanternfield.game", "https://norvelt.example/"));
}

TEST(BillboardPopup, TheHeadlineShrinksWithItsLengthAndTheButtonSaysYesUnlessTheAdvertSays) {
  // Up to 24 characters the headline keeps its full size of 120. The two longer cases shrink in
  // proportion to the length: 25 times 84 and 50 times 42 are both 2100.
  EXPECT_EQ(BillboardPopup::headlineSize(std::string(24, 'a')), 120);
  EXPECT_EQ(BillboardPopup::headlineSize(std::string(25, 'a')), 84);
  EXPECT_EQ(BillboardPopup::headlineSize(std::string(50, 'a')), 42);

  Billboards world;
  ReadyGame& game = *world.game;
  PubAdPopup& popup = *world.ads().pubAdPopup;
  // The second `show` comes while the first pop-up is open and must be ignored. The button
  // therefore reads "Yes", the text for an advert without one of its own, and not "Second".
  popup.show({.filename = "images/norvelt_200.png", .clickUrl = "na", .isDefaultAd = true});
  popup.show({.filename = "images/iconLarge.png", .buttonName = "Second"});
  game.run(1s);
  EXPECT_EQ(game.findAll("pubAdButton").size(), 1U) << "One at a time.";
  EXPECT_TRUE(game.shows("Yes"));
  // The back key closes the pop-up, which has to be gone before the next `show` can count.
  game.press("back");
  game.run(1s);
  EXPECT_FALSE(popup.isShowing());
  popup.show({.filename = "images/norvelt_200.png",
              .clickUrl = "https://house.example/",
              .buttonName = "Watch now"});
  game.run(1s);
  EXPECT_TRUE(game.shows("Watch now"));
  // Without a back key, a press beside the panel is the way out, and follows no link.
  const VisibleArea& screen = game.context().screen;
  // Twenty units inside the far corner of the visible area: on the screen, but beside the panel.
  game.tap(Vec2{screen.maxVisX - 20, screen.maxVisY - 20});
  game.run(1s);
  EXPECT_FALSE(popup.isShowing());
  // Covers both ways out, the back key and the press beside the panel; the second pop-up did have
  // a link that could have opened.
  EXPECT_THAT(game.fakes.urlOpener.opened, testing::IsEmpty());
}

}  // namespace
}  // namespace vantoro
