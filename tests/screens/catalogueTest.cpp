/*
 * Checks which banners the catalogue page lists, which store link each one opens and which looks
 * and taps are counted, for built-in and downloaded catalogues on several devices. The page tests
 * start a whole game through start, which swaps in recorders for cross-promotion and analytics,
 * then open the catalogue tab and tap banners by their picture names. What was opened is read from
 * the fake URL opener, and what was counted from the recorders. The listing tests need no game:
 * they call listCatalogue, storeTargetOf and storeLink directly with a bare context.
 */
#include <gmock/gmock.h>

#include "ads/ads.hpp"
#include "ads/partners.hpp"
#include "platform/display/scrollView.hpp"
#include "platform/files/files.hpp"
#include "screens/pages/catalogueListing.hpp"
#include "screens/screens.hpp"
#include "server/server.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/net/storePage.hpp"
#include "support/contextDriver.hpp"
#include "support/savedGame.hpp"
#include "support/screensDriver.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Store links for two siblings of the built-in catalogue; the others have none.
const Json builtInLinks = Json::parseOrNull(R"({
    "Zimra": {"logtab": ["banner_Zimra.png", "com.example.zimra", "fb7", "https://fwd.example/zimra",
                         "1234", "amzn://apps/android?p=com.example.zimra"]},
    "Kestova": {"logtab": ["banner_Kestova.png", "", "", "https://fwd.example/kestova", "", ""]}})");

// Takes the place of the server's own tracker. The override only stores the promo and never calls
// its Outcome, so the tests see what the page reported without an answer coming back.
struct CountedPromos : RemoteConnect {
  explicit CountedPromos(GameDriver& game)
      : RemoteConnect(game.context(), game.modules().server.events, game.modules().server.login,
                      game.player()) {}
  void trackCrossPromo(const CrossPromo& promo, Outcome) override { promos.push_back(promo); }
  std::vector<CrossPromo> promos;
};

struct CountedPlays : GoogleAnalytics {
  void logEvent(const AnalyticsEvent& event) override {
    // Other categories are dropped here, so the labels can be compared as a complete list.
    if (event.category == "Catalogue") labels.push_back(event.label);
  }
  std::vector<std::string> labels;
};

class CataloguePage : public testing::Test {
protected:
  // Ends any earlier game and begins a new one, so a test can call it once per case and find the
  // fakes and both recorders empty. The recorders go in before the test opens the catalogue tab,
  // which lets them catch the looks that the first visit reports.
  void start(TestOptions options) {
    // Without this the new game would be built while the old one still lived, because the
    // assignment below destroys the old one only after make_unique has finished.
    game_.reset();
    game_ = std::make_unique<ReadyGame>(SavedGame{}, std::move(options));
    auto promos = std::make_unique<CountedPromos>(*game_);
    // The module owns the recorder after the move below. This plain pointer is for reading only
    // and holds until the next start ends the game; the same goes for plays_.
    promos_ = promos.get();
    game_->modules().server.remoteConnect = std::move(promos);
    auto plays = std::make_unique<CountedPlays>();
    plays_ = plays.get();
    game_->modules().ads.googleAnalytics = std::move(plays);
  }
  CatalogueScreen& page() { return game_->modules().screens->catalogueScreen; }
  std::vector<std::string> bannerPictures() { return catalogueBanners(*game_); }
  void tapBanner(std::string_view picture) { EXPECT_TRUE(tapCatalogueBanner(*game_, picture)); }
  std::vector<std::string>& opened() { return game_->fakes.urlOpener.opened; }

  std::unique_ptr<ReadyGame> game_;
  CountedPromos* promos_ = nullptr;
  CountedPlays* plays_ = nullptr;
};

// Each platform has its own order of preference. The tablet turns a package into a market link and
// the iPhone an app number into an itms-apps link, and both fall back to the forwarding address
// for Kestova. The Amazon build opens its own link for Zimra and does not fall back, so Kestova's
// banner is listed but its tap does nothing.
TEST_F(CataloguePage, ListsTheBuiltInSiblingsAndOpensTheirStoresOnEachPlatform) {
  struct Case {
    const char* device;
    bool isAmazon;
    std::string zimra;    // What Zimra's banner opens,
    std::string kestova;  // and Kestova's.
  };
  const Case cases[] = {
      {"tablet", false, "market://details?id=com.example.zimra", "https://fwd.example/kestova"},
      {"iphone", false, "itms-apps://app/id1234", "https://fwd.example/kestova"},
      {"phone", true, "amzn://apps/android?p=com.example.zimra", ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.device);
    start({.device = each.device,
           .settings = Json::object({{"catalogue", builtInLinks}, {"isAmazon", each.isAmazon}})});
    ASSERT_TRUE(openTab(*game_, TabKind::catalogue));
    // Every other edition in the catalogue's order; the own one never, nor any to come.
    EXPECT_THAT(bannerPictures(),
                ElementsAre("images/banner_Fenwarra.png", "images/banner_Harnvale.png",
                            "images/banner_Mirrowen.png", "images/banner_Tollabray.png",
                            "images/banner_Kestova.png", "images/banner_Corrandel.png",
                            "images/banner_Zimra.png", "images/banner_Plovant.png"));
    EXPECT_FALSE(game_->findTextContaining(game_->context().phrases("comingSoon")));
    EXPECT_FALSE(game_->findTextContaining(game_->context().phrases("recommended")));

    tapBanner("images/banner_Zimra.png");
    tapBanner("images/banner_Kestova.png");
    // The opener's list is compared whole, so a tap that should open nothing must add no entry. On
    // Amazon the two taps leave one address, elsewhere two.
    std::vector<std::string> expected{each.zimra};
    if (!each.kestova.empty()) expected.push_back(each.kestova);
    EXPECT_EQ(opened(), expected);
    // An Amazon build logs no plays even though Zimra's link did open. The iPhone's labels are not
    // compared here.
    if (each.isAmazon) {
      EXPECT_THAT(plays_->labels, IsEmpty());
    } else if (std::string_view(each.device) == "tablet") {
      // Without a package the edition's page on the web opens.
      EXPECT_THAT(plays_->labels, ElementsAre("Play Zimra", "Play Kestova"));
    }
  }
}

TEST_F(CataloguePage, ADownloadedCatalogueBringsItsBannersTheEditionsToComeAndCountedAdverts) {
  // Four games are ordered and three are to come, yet one of each is listed. Ondrela is the
  // running edition, Kestova names a picture that exists nowhere, Harnvale is live on ios alone
  // while this device opens market links, and Nowhere has no row of its own.
  const std::string stored = R"({
      "catalogVersionNumber": ["1.02", "en"],
      "logGameorder": ["Ondrela", "Zimra", "Kestova", "Harnvale"],
      "comingsoon": ["Ondrela", "Talbrisk", "Nowhere"],
      "gameorder": ["Ondrela", "Zimra", "Kestova", "Harnvale"],
      "Zimra": {"complete": true, "logtab": ["zimraNew.png", "com.example.zimra"],
                "logoColor": [0.2, 0.3, 0.4], "accentColor": [1, 0.8, 0.3]},
      "Kestova": {"complete": true, "logtab": ["missing.png"]},
      "Harnvale": {"complete": true, "platformLive": {"ios": true},
                   "logtab": ["banner_Harnvale.png"]},
      "Talbrisk": {"logtab": ["banner_Talbrisk.png"]},
      "adverts": [["x/", "one.png", 768, 182, "", "https://play.example/one", "", "One"],
                  ["x/", "absent.png", 768, 182, "", "https://play.example/absent", "", "Absent"],
                  ["x/", "two.png", 768, 182, "", "https://play.example/two", "", "Two"],
                  ["x/", "one.png", 768, 182, "", "https://play.example/again", "", "Again"]]})";
  TestOptions options{.documents = {{"catListDownload.json", stored}}};
  start(std::move(options));
  Files& files = game_->context().platform.files;
  // A real shipped picture supplies the bytes for all the downloaded names, so that each file
  // holds an image that can be shown.
  const std::string picture = *files.read("images/banner_Zimra.png", Directory::resources);
  ASSERT_TRUE(files.write("zimraNew.png", picture));
  // Advert pictures belong in the temporary directory, unlike the edition banner above. The file
  // absent.png is left out on purpose, and its advert must then be missing from the page.
  for (const char* advert : {"one.png", "two.png"}) {
    ASSERT_TRUE(files.write(advert, picture, Directory::temporary));
  }

  ASSERT_TRUE(openTab(*game_, TabKind::catalogue));
  // A downloaded picture goes by its bare name and a shipped one by its images/ path. The picture
  // one.png comes twice because two adverts use it, and they are not merged.
  EXPECT_THAT(bannerPictures(), ElementsAre("zimraNew.png", "images/banner_Talbrisk.png", "one.png",
                                            "two.png", "one.png"));
  EXPECT_TRUE(game_->findTextContaining(game_->context().phrases("comingSoon")));
  EXPECT_TRUE(game_->findTextContaining(game_->context().phrases("recommended")));

  // Each picture's look is counted once in a run, for the last advert that shows it.
  ASSERT_TRUE(openTab(*game_, TabKind::scores));
  // The second visit shows the same banners again and must add no further looks.
  ASSERT_TRUE(openTab(*game_, TabKind::catalogue));
  std::vector<std::string> looks;
  for (const CrossPromo& promo : promos_->promos) {
    EXPECT_EQ(promo.placement, "catalogue");
    EXPECT_EQ(promo.impression, 1);
    looks.push_back(promo.promotedGame);
  }
  // One and Again share one.png, so that picture counts once, under Again. It still comes before
  // Two, following the order of the pictures and not that of the adverts' names.
  EXPECT_THAT(looks, ElementsAre("Again", "Two"));

  // The looks are cleared away so that the size checked below counts taps alone. Of the three taps
  // only the advert's is reported: Talbrisk is still to come and opens nothing, and Zimra opens
  // its store without a cross-promotion entry.
  promos_->promos.clear();
  tapBanner("two.png");
  tapBanner("images/banner_Talbrisk.png");
  tapBanner("zimraNew.png");
  ASSERT_EQ(promos_->promos.size(), 1U);
  EXPECT_EQ(promos_->promos[0].promotedGame, "Two");
  EXPECT_EQ(promos_->promos[0].click, 1);
  EXPECT_THAT(opened(),
              ElementsAre("https://play.example/two", "market://details?id=com.example.zimra"));

  // The cursor steps from banner to banner.
  const_cast<ScrollView&>(*page().listView()).scrollTo(0);
  // Lets the list come to rest first, since the offset read next is the base for the step measured
  // below.
  game_->run(1s);
  const double offset = page().listView()->offset();
  const auto targets = page().getButtons();
  page().scrollInDirection(ScrollDirection::up, 2, {});
  game_->run(300ms);
  // One step moves the list by the distance between two neighbouring banners, here taken from the
  // first two targets.
  EXPECT_DOUBLE_EQ(page().listView()->offset(), offset - (targets[1]->y - targets[0]->y));
  EXPECT_EQ(page().getCurrentIndex(), 2);
}

// Each row is put in as Kestova's value in an otherwise good catalogue, whose order list also
// holds a number and an object. Whether Kestova itself is still listed is left open; what must
// hold is that Zimra and Harnvale stay, in their order.
TEST_F(CataloguePage, AHostileRowOfADownloadedCatalogueLeavesOutOnlyItself) {
  const char* rows[] = {
      R"(5)",
      R"({"complete": true, "logtab": "banner_Kestova.png"})",
      R"({"complete": true, "logtab": ["../../banner_Kestova.png"]})",
      R"({"complete": true, "logtab": [12345, {"a": 1}, [], null, true]})",
      R"({"complete": "yes", "logtab": ["banner_Kestova.png"], "logoColor": "red"})",
      R"({"complete": true, "logtab": ["banner_Kestova.png"], "logoColor": [1e308, -5, {}],
          "platformLive": "everywhere", "ticker": [[[[1]]]], "en": {"blocks": 7}})",
  };
  for (const char* row : rows) {
    SCOPED_TRACE(row);
    const std::string stored = std::string(R"({"catalogVersionNumber": ["1.02", "en"],
        "logGameorder": ["Ondrela", "Zimra", 7, {"key": "Kestova"}, "Kestova", "Harnvale"],
        "gameorder": ["Ondrela", "Zimra", "Kestova", "Harnvale"],
        "Zimra": {"complete": true, "logtab": ["banner_Zimra.png"]},
        "Harnvale": {"complete": true, "logtab": ["banner_Harnvale.png"]},
        "Kestova": )") + row + "}";
    start({.documents = {{"catListDownload.json", stored}}});
    ASSERT_TRUE(openTab(*game_, TabKind::catalogue));
    const std::vector<std::string> banners = bannerPictures();
    std::vector<std::string> others;
    std::ranges::copy_if(banners, std::back_inserter(others), [](const std::string& banner) {
      // Only the shipped banner's exact name is let through. Were Kestova listed under another
      // path, such as the one that climbs out of its folder, it would remain in others and fail
      // the comparison.
      return banner != "images/banner_Kestova.png";
    });
    EXPECT_THAT(others, ElementsAre("images/banner_Zimra.png", "images/banner_Harnvale.png"));
  }
}

TEST(CatalogueListing, TelevisionsShowTheirOwnAdvertsAndThePartnerGameItsOwnLink) {
  ContextDriver test(
      {.device = "tv",
       .settings = Json::object({{"cataloguePartnerGame", "Partner"},
                                 {"cataloguePartnerLink", "https://tv.example/p"}})});
  Catalogue catalogue{.downloadSuccess = true};
  for (const auto& [file, name, isOnTV] :
       {std::tuple{"p.png", "Partner", true}, std::tuple{"o.png", "Other", true},
        std::tuple{"n.png", "NotOnTV", false}}) {
    // All three adverts get a picture file, so NotOnTV can be left out only because of its flag.
    // The name Partner matches the setting cataloguePartnerGame, which is why its own googleLink
    // gives way to the partner link.
    catalogue.adverts.push_back({.file = file,
                                 .googleLink = "https://play.example/" + std::string(name),
                                 .name = name,
                                 .onAndroidTV = isOnTV});
    ASSERT_TRUE(test->files.write(file, "picture", Directory::temporary));
  }
  const CatalogueListing listing = listCatalogue(test.context(), catalogue);
  std::vector<std::string> links;
  for (const AdvertBanner& banner : listing.recommended) links.push_back(banner.autofwd);
  EXPECT_THAT(links, ElementsAre("https://tv.example/p", "https://play.example/Other"));

  // Without a downloaded catalogue there is no recommended section at all.
  catalogue.downloadSuccess = false;
  // The adverts are still in the catalogue at this point; the flag alone takes the section away.
  EXPECT_FALSE(listCatalogue(test.context(), catalogue).hasRecommended);
}

TEST(CatalogueListing, AStoreIdThatIsNoPlainNameBecomesNoLink) {
  // A downloaded catalogue's ids are put into store links, here and on the score board, so only a
  // plain package name and an app number may get there; anything else counts as absent.
  struct Case {
    const char* device;
    LogTab logtab;
    StoreTarget expected;
    std::string scoreBoardLink;  ///< The score board's link to the same edition's page.
  };
  const std::string forward = "https://fwd.example/z";
  // An underscore and a digit are allowed in a package name, while an added query or an empty part
  // between two dots is not. A refused package still leaves the android road, with no bundle and
  // no link. A refused app number leaves the forwarding address in place.
  const Case cases[] = {
      {"tablet",
       {.googlePackage = "com.example.z_2"},
       {.road = StoreRoad::android,
        .bundle = "com.example.z_2",
        .autofwd = "market://details?id=com.example.z_2"},
       "market://details?id=com.example.z_2"},
      {"tablet", {.googlePackage = "com.example.z&referrer=x"}, {.road = StoreRoad::android}},
      {"tablet", {.googlePackage = "com..z"}, {.road = StoreRoad::android}},
      {"iphone",
       {.forwardAddress = forward, .iTunesID = "1234"},
       {.appID = "1234", .autofwd = forward},
       "itms-apps://app/id1234"},
      {"iphone", {.forwardAddress = forward, .iTunesID = "1234?mt=8"}, {.autofwd = forward}},
  };
  for (const Case& test : cases) {
    // Each case fills in just one of the two ids, so the joined text is the id under test.
    SCOPED_TRACE(test.logtab.googlePackage + test.logtab.iTunesID);
    ContextDriver driver({.device = test.device});
    const StoreTarget target = storeTargetOf(driver.context(), "Zimra", test.logtab);
    EXPECT_EQ(target.road, test.expected.road);
    EXPECT_EQ(target.bundle, test.expected.bundle);
    EXPECT_EQ(target.appID, test.expected.appID);
    EXPECT_EQ(target.autofwd, test.expected.autofwd);
    // Without the family's forwarding page in the settings, an id that is no name gives no link.
    EXPECT_EQ(storeLink(driver.context(), &test.logtab), test.scoreBoardLink);
  }
}

TEST_F(CataloguePage, APushedEditionOpensItsForwardingLinkAndAnUnknownOneNothing) {
  for (const char* device : {"tablet", "iphone", "winphone"}) {
    SCOPED_TRACE(device);
    start({.device = device, .settings = Json::object({{"catalogue", builtInLinks}})});
    page().openGame("Nowhere");
    // Nowhere is pushed first, so had it opened or logged anything, the lists below would hold one
    // entry too many.
    page().openGame("Kestova");
    const bool opens = std::string_view(device) != "winphone";
    EXPECT_EQ(opened(), opens ? std::vector<std::string>{"https://fwd.example/kestova"}
                              : std::vector<std::string>{});
    EXPECT_EQ(plays_->labels,
              opens ? std::vector<std::string>{"Play Kestova"} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace vantoro
