#include <gmock/gmock.h>

#include "overlay/overlay.hpp"
#include "platform/display/image.hpp"
#include "platform/files/files.hpp"
#include "platform/net/url.hpp"
#include "screens/screens.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/widgets/reloadTabButton.hpp"
#include "support/homePageStandIn.hpp"
#include "support/savedGame.hpp"
#include "support/screensDriver.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The game with web views, the rating pop-up, and a network probe that answers while the server
/// takes connections.
TestOptions homeOptions(const HomePageStandIn& home, std::string device = "tablet",
                        Json extra = Json::object()) {
  Json settings = home.settings();
  settings.set("probeHost", home.host());
  settings.merge(extra);
  return {.device = std::move(device),
          .settings = std::move(settings),
          .prepare = [](FakeServices& fakes) {
            fakes.webViews.available = true;
            fakes.ratingPopup.available = true;
          }};
}

const HomeScreen& homeOf(GameDriver& game) {
  return game.modules().screens->homeScreen;
}

/// The home page's loads that the view was asked for.
std::vector<std::string> homeLoads(const FakeWebView& view) {
  std::vector<std::string> loads;
  for (const std::string& url : view.requests) {
    // The shipped cachepage.html is in the same list of requests and must not count as a live
    // load.
    if (url.find("/webViews/homepage.php?") != std::string::npos) loads.push_back(url);
  }
  return loads;
}

TEST(HomePage, TellsThePageOfTheBuildAndDoesWhatEachOfItsLinksAsks) {
  const HomePageStandIn home;
  ReadyGame game({.seatsFilled = 12}, homeOptions(home));
  ASSERT_TRUE(openTab(game, TabKind::news));
  FakeWebView& view = homeView(game);
  EXPECT_TRUE(view.isVisible());
  const auto loads = homeLoads(view);
  ASSERT_EQ(loads.size(), 1U);

  // The query, in its order, as the page's own server saw it.
  const std::string page = home.fetch(loads[0]);
  const auto requests = home.loopback().requests("/webViews/homepage.php");
  ASSERT_EQ(requests.size(), 1U);
  std::vector<std::string> keys;
  // The raw query is decoded again because the order of the keys is under test; the fields used
  // below are looked up by name and say nothing about order.
  for (const auto& [key, value] : decodeForm(requests[0].query)) keys.push_back(key);
  EXPECT_THAT(keys, ElementsAre("version", "country", "lang", "langid", "langInUse", "timestamp",
                                "day", "OS", "versionnumber", "store", "rand"));
  const auto& fields = requests[0].fields;
  EXPECT_EQ(fields.at("version"), "Ondrela");
  EXPECT_EQ(fields.at("country"), "GB");
  EXPECT_EQ(fields.at("langid"), "en_GB");
  EXPECT_EQ(fields.at("langInUse"), "en");
  EXPECT_EQ(fields.at("day"), "4");  // A Wednesday.
  EXPECT_EQ(fields.at("OS"), "Android");
  EXPECT_EQ(fields.at("versionnumber"), "2.00.09");
  EXPECT_EQ(fields.at("store"), "google");
  // Read when the page was asked for, a little before now.
  const long long now = game.context().clock.offsetNow().time_since_epoch().count();
  const long long timestamp = std::stoll(fields.at("timestamp"));
  // The time may lie up to 9 counts before now but never after it, which leaves room for the time
  // spent opening the tab and fetching the page.
  EXPECT_LE(timestamp, now);
  EXPECT_GT(timestamp, now - 10);
  const int rand = std::stoi(fields.at("rand"));
  EXPECT_TRUE(rand >= 1 && rand <= 1000) << rand;
  EXPECT_THAT(page, testing::HasSubstr("Welcome to Ondrela"));

  // Every link of the page: the actions never load, and each reloads the page first.
  const std::string origin = "http://" + home.host();
  struct Expected {
    std::string link;
    NavigationDecision decision;
    std::vector<std::string> opened;
    bool reloads = true;
  };
  const NavigationDecision refuse = NavigationDecision::refuse;
  const std::vector<Expected> expected{
      {origin + "/facebook", refuse, {"fb://page/vantoroGames"}},
      {origin + "/twitter", refuse, {"twitter://user?screen_name=vantoro"}},
      {origin + "/rateapp", refuse, {}},
      {origin + "/support", refuse, {origin + "/support"}},
      {origin + "/directsettings", refuse, {}},
      {origin + "/blocker", refuse, {}},
      {origin + "/custom1", refuse, {}, false},  // The catalogue has none.
      {origin + "/custom2", refuse, {}, false},
      {origin + "/custom3", refuse, {}, false},
      {origin + "/custom4", refuse, {}, false},
      {origin + "/help", refuse, {origin + "/help"}},
      {HomePageStandIn::outsideLink, refuse, {HomePageStandIn::outsideLink}, false},
  };
  std::vector<std::string> links = HomePageStandIn::linksOf(page);
  ASSERT_EQ(links.size(), expected.size());
  auto& opened = game.fakes.urlOpener.opened;
  for (std::size_t index = 0; index < links.size(); ++index) {
    SCOPED_TRACE(links[index]);
    EXPECT_EQ(links[index], expected[index].link);
    // The opener's list is emptied for each link, while loads are compared with a count taken just
    // before, since the view's requests keep growing through the whole loop.
    opened.clear();
    const std::size_t loadsBefore = homeLoads(view).size();
    EXPECT_EQ(followLink(game, links[index]), expected[index].decision);
    EXPECT_EQ(opened, expected[index].opened);
    EXPECT_EQ(homeLoads(view).size(), loadsBefore + (expected[index].reloads ? 1 : 0));
  }
  // One pop-up after all twelve links means that only the rating link brought it up.
  ASSERT_EQ(game.fakes.ratingPopup.shown.size(), 1U);
  EXPECT_THAT(game.fakes.ratingPopup.shown[0].androidStores, ElementsAre("google"));
  // This is read after the whole table, so no link that follows the one for the settings has moved
  // the menu away from that tab.
  EXPECT_EQ(game.modules().overlay->menuOverlay.getCurrentTab().kind, TabKind::settings);

  // The host's own pages load; a script that leaves it goes nowhere.
  opened.clear();
  EXPECT_EQ(view.navigate(origin + "/news/2"), NavigationDecision::allow);
  // The outside link in the table was refused too, but it opened in the browser. A script that
  // tries the same gets nothing opened.
  EXPECT_EQ(view.navigate("https://ads.example/", NavigationKind::script), refuse);
  // Gives an address that is opened with a delay the time to show up before the list is found
  // empty.
  game.run(1s);
  EXPECT_THAT(opened, IsEmpty());
}

TEST(HomePage, OfflineShowsTheNoticeOnAndroidAndTheShippedPageElsewhere) {
  for (const char* device : {"tablet", "iphone"}) {
    SCOPED_TRACE(device);
    HomePageStandIn home;
    // Has to happen before the game is made, so that no probe can succeed on the way to the home
    // tab.
    home.loopback().setRefusing(true);  // The probe finds no network.
    ReadyGame game({.seatsFilled = 12}, homeOptions(home, device));
    ASSERT_TRUE(openTab(game, TabKind::news));
    const bool isAndroid = std::string_view(device) == "tablet";
    FakeWebView& view = homeView(game);
    ReloadTabButton& notice = game.modules().overlay->reloadTabButton;
    // The view and the notice exclude each other. The tablet hides the view, asks it for nothing
    // and shows the notice; the iPhone shows the view with the shipped page.
    EXPECT_EQ(view.isVisible(), !isAndroid);
    EXPECT_EQ(notice.isActive(), isAndroid);
    EXPECT_EQ(view.requests,
              isAndroid ? std::vector<std::string>{} : std::vector<std::string>{"cachepage.html"});

    // An action offline is dropped where the notice stands for the page, and done elsewhere.
    view.navigate("http://" + home.host() + "/support");
    game.run(3s);
    EXPECT_EQ(game.fakes.urlOpener.opened.size(), isAndroid ? 0U : 1U);

    // Online again, the next visit shows the live page.
    home.loopback().setRefusing(false);
    // Being online again is only noticed through a new visit here, so the test leaves the tab and
    // returns.
    ASSERT_TRUE(openTab(game, TabKind::scores));
    ASSERT_TRUE(openTab(game, TabKind::news));
    game.run(3s);
    // Exactly one live load in the whole run: the offline visit made none and the return made one.
    EXPECT_EQ(homeLoads(view).size(), 1U);
    EXPECT_TRUE(view.isVisible());
    EXPECT_FALSE(notice.isActive());
  }
}

TEST(HomePage, APageThatNeverLoadsEndsAtItsTimeOutAsOfflineDoes) {
  for (const char* device : {"tablet", "iphone"}) {
    SCOPED_TRACE(device);
    const HomePageStandIn home;
    TestOptions options = homeOptions(home, device);
    // The earlier prepare is copied into the capture before the member is overwritten, and is
    // called first. Without that call the views and the rating pop-up would not be available at
    // all.
    options.prepare = [prepare = options.prepare](FakeServices& fakes) {
      prepare(fakes);
      fakes.webViews.pagesHang = true;
    };
    ReadyGame game({.seatsFilled = 12}, options);
    ASSERT_TRUE(openTab(game, TabKind::news));
    FakeWebView& view = homeView(game);
    const bool isAndroid = std::string_view(device) == "tablet";
    ReloadTabButton& notice = game.modules().overlay->reloadTabButton;
    // Longer than the page's time-out, so the fallback has already taken place when the checks
    // run.
    game.run(8s);
    EXPECT_EQ(view.isVisible(), !isAndroid);
    EXPECT_EQ(notice.isActive(), isAndroid);
    // The tablet's last request is still the live page it began with, as the notice needs no load.
    // The iPhone goes on to ask for the shipped page.
    EXPECT_EQ(view.requests.back(), isAndroid ? view.requests.front() : "cachepage.html");

    // The server answers again: the next visit shows the live page.
    view.hangs = false;
    ASSERT_TRUE(openTab(game, TabKind::scores));
    ASSERT_TRUE(openTab(game, TabKind::news));
    // Waiting past the time-out once more shows that a page that has loaded is not replaced by the
    // fallback later.
    game.run(8s);
    EXPECT_THAT(view.requests.back(), testing::HasSubstr("/webViews/homepage.php?"));
    EXPECT_TRUE(view.isVisible());
    EXPECT_FALSE(notice.isActive());
  }
}

TEST(HomePage, WithoutAHostItOpensNoConnectionAndShowsTheShippedPage) {
  // No home settings are passed, so there is no address to build a live load from, and the shipped
  // page is the only request.
  ReadyGame game({.seatsFilled = 12}, {.device = "iphone", .prepare = [](FakeServices& fakes) {
                                         fakes.webViews.available = true;
                                       }});
  ASSERT_TRUE(openTab(game, TabKind::news));
  EXPECT_THAT(homeView(game).requests, ElementsAre("cachepage.html"));
  EXPECT_TRUE(homeView(game).isVisible());
  // A shipped page that fails, as the engine names it, is not asked for again.
  homeView(game).urlRequested.emit(
      {.type = WebViewEvent::Type::failed, .url = "file:///game/resources/cachepage.html"});
  game.run(1s);
  EXPECT_THAT(homeView(game).requests, ElementsAre("cachepage.html"));
  // The page that comes with the game leads nowhere.
  EXPECT_EQ(homeView(game).navigate("https://example.org/"), NavigationDecision::refuse);
}

TEST(HomePage, CustomLinksComeFromTheDownloadedCatalogueElseTheBuiltInOne) {
  const HomePageStandIn home;
  // The downloaded addresses sit under the key of the store, google, while the built-in ones come
  // in as a setting of their own. Custom1 is taken from the download, custom2 and custom3 from the
  // built-in catalogue.
  const std::string stored = R"({
      "catalogVersionNumber": ["1.02", "en"],
      "google": {"customURL": {"custom1": "https://downloaded.example/1", "custom2": ""}}})";
  const Json builtIn = Json::object({{"customURL", Json::object({
                                                       {"custom2", "https://ours.example/2"},
                                                       {"custom3", "https://ours.example/3"},
                                                   })}});
  TestOptions options = homeOptions(home, "tablet", builtIn);
  options.documents = {{"catListDownload.json", stored}};
  ReadyGame game({.seatsFilled = 12}, std::move(options));
  ASSERT_TRUE(openTab(game, TabKind::news));
  const std::string origin = "http://" + home.host();
  for (int number = 1; number <= 4; ++number)
    followLink(game, origin + "/custom" + std::to_string(number));
  // Four links are followed and three addresses open, because custom4 is in neither catalogue.
  EXPECT_THAT(game.fakes.urlOpener.opened,
              ElementsAre("https://downloaded.example/1", "https://ours.example/2",
                          "https://ours.example/3"));
}

TEST(HomePage, TheViewIsMadeOnceFollowsTheBlindAndComesBackTallerAfterATurn) {
  const HomePageStandIn home;
  ReadyGame game({.seatsFilled = 12}, homeOptions(home));
  ASSERT_TRUE(openTab(game, TabKind::news));
  FakeWebView& view = homeView(game);
  // Kept as a number, since the view's bounds change when the device turns.
  const double portraitHeight = view.bounds.height();
  EXPECT_GT(portraitHeight, 0);

  // Raised, the view hides; a second visit shows the same view, loaded afresh.
  game.modules().overlay->menuOverlay.raiseBlind();
  game.run(2s);
  EXPECT_FALSE(view.isVisible());
  ASSERT_TRUE(openTab(game, TabKind::catalogue));
  ASSERT_TRUE(openTab(game, TabKind::news));
  // Three visits would have made three views if each made its own. The reference taken at the
  // first visit relies on this and stays good to the end.
  EXPECT_EQ(game.fakes.webViews.views.size(), 1U);
  EXPECT_TRUE(view.isVisible());

  // A turn hides it, and the blind lowered on the home tab shows it in the new room.
  game.turn(DeviceOrientation::landscapeLeft);
  game.step();
  // One step after the turn is enough to hide the view, so it is not seen in its old bounds while
  // the layout changes.
  EXPECT_FALSE(view.isVisible());
  ASSERT_TRUE(openTab(game, TabKind::news));
  EXPECT_TRUE(view.isVisible());
  EXPECT_LT(view.bounds.height(), portraitHeight);
  EXPECT_GT(view.bounds.width(), view.bounds.height());
}

TEST(HomePage, TelevisionsShowTheirHomePictureTheDownloadedOneFirst) {
  struct Case {
    const char* device;
    bool hasDownload;
    std::string picture;
  };
  const Case cases[] = {
      {"tv", false, "images/Home_AndroidTV.png"},
      {"firetv", false, "images/Home_FireTV.png"},
      {"firetv", true, "Home_FireTV.png"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.picture);
    ReadyGame game({.seatsFilled = 12}, {.device = test.device});
    if (test.hasDownload) {
      Files& files = game.context().platform.files;
      // The Android TV picture is stored under the Fire TV name. The test looks only at which name
      // is chosen, so the contents need not match the device.
      const auto picture = files.read("images/Home_AndroidTV.png", Directory::resources);
      ASSERT_TRUE(picture && files.write("Home_FireTV.png", *picture, Directory::temporary));
    }
    ASSERT_TRUE(openTab(game, TabKind::news));
    const auto picture = homeOf(game).picture();
    ASSERT_TRUE(picture);
    // The picture is a group with the image as its first child. Both casts are unchecked and
    // depend on that structure, so a change to how the screen builds it has to be followed here.
    const auto image = std::static_pointer_cast<Group>(picture)->children().at(0);
    EXPECT_EQ(std::static_pointer_cast<Image>(image)->pictureName(), test.picture);
    EXPECT_TRUE(picture->isVisible);
    // A television never makes a web view for its home tab, not even a hidden one.
    EXPECT_TRUE(game.fakes.webViews.views.empty());
  }
}

}  // namespace
}  // namespace vantoro
