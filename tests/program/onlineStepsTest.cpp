// Steps of the online game beyond the first log-ins: a second device of the same player whose save
// has gone its own way, each choice between the saves, a promo code, a log-out and a log-in again,
// the home page and its links, the catalogue and the news, each source of the billboards and an ad
// token. After each step the test looks at what the player sees and at what the servers hold.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "ads/ads.hpp"
#include "ads/tokens/adTokenFile.hpp"
#include "app/modules/modules.hpp"
#include "overlay/overlay.hpp"
#include "platform/display/image.hpp"
#include "platform/files/files.hpp"
#include "player/player.hpp"
#include "progression/progression.hpp"
#include "progression/strip/buttonStrip.hpp"
#include "screens/screens.hpp"
#include "server/game/remoteConnect.hpp"
#include "server/server.hpp"
#include "server/social/socialLogin.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/loginState.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "support/onlineWorld.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/screensDriver.hpp"
#include "support/venueDriver.hpp"
#include "venue/venueScene.hpp"

namespace vantoro {
namespace {

/// Answers each seat right through the game.
testing::AssertionResult answerSeats(GameDriver& game, std::initializer_list<int> seats) {
  for (const int seat : seats) {
    if (auto opened = openSeat(game, seat); !opened) return opened << " seat " << seat;
    if (auto answered = answerRight(game); !answered) return answered << " seat " << seat;
  }
  return testing::AssertionSuccess();
}

/// How many accounts the game server holds for the person.
long accountsOf(const OnlineWorld& world, std::string_view socialID) {
  return std::ranges::count_if(world.servers.gameServer.data().players, [&](const auto& entry) {
    return entry.second.networkID == socialID;
  });
}

/// Presses an item of the settings page, as its button would.
testing::AssertionResult pressSetting(GameDriver& game, std::string_view name) {
  if (auto opened = openTab(game, TabKind::settings); !opened) return opened;
  const auto items = game.modules().screens->settingsScreen.getButtons();
  const auto item = std::ranges::find(items, name, &DisplayObject::name);
  if (item == items.end()) return testing::AssertionFailure() << "No " << name << " in settings";
  (*item)->firePress();
  game.run(1s);
  return testing::AssertionSuccess();
}

struct SaveChoice {
  const char* name;
  int button;
  /// The seats answered right on the second device, and then on the server, once it has chosen.
  int seatsOnDevice;
};

/// With the phone's seats 3 to 5 against the tablet's 1 and 2 on the server.
constexpr SaveChoice everyChoice[] = {
    {"this device's save", 1, 3}, {"the server's save", 2, 2}, {"both merged", 3, 5}};

/// Ada has two seats on her tablet and the server; her phone, before it logs in, has three others.
/// The phone logs in, from the strip or else through `logIn`, which shows the alert that asks which
/// save to keep.
testing::AssertionResult divergeAndLogIn(OnlineWorld& world, GameDriver& tablet, GameDriver& phone,
                                         const std::function<void()>& logIn = {}) {
  testing::AssertionResult step = passWelcome(tablet, false);
  if (step) step = logInFromTheStrip(tablet, world.servers.graph, adaID);
  if (step) step = answerSeats(tablet, {1, 2});
  if (step) step = comeBack(tablet, 1h);
  if (step && world.seatsFilledOnServer(adaID) != 2) step = testing::AssertionFailure() << "Unsent";
  if (step) step = passWelcome(phone, false);
  if (step) step = answerSeats(phone, {3, 4, 5});
  if (!step) return step;
  ButtonStrip& strip = phone.modules().progression->strip;
  if (logIn) {
    logIn();
  } else if (!phone.runUntil([&] { return bool(strip.getButton(StripButtonType::login)); }, 10s)) {
    return testing::AssertionFailure() << "No log-in button: " << phone.describe();
  } else {
    strip.getButton(StripButtonType::login)->firePress();
  }
  const SocialLogin& social = socialOf(phone);
  if (!phone.runUntil([&] { return social.codePopup().isShowing(); }, 5s) ||
      !world.servers.graph.approve(social.codePopup().userCode(), adaID) ||
      !phone.runUntil([&] { return !phone.alertText().empty(); }, 20s)) {
    return testing::AssertionFailure() << "No choice: " << phone.describe();
  }
  if (phone.alertText().find(phone.context().phrases("mergeWithCloud1")) == std::string::npos) {
    return testing::AssertionFailure() << "Another alert: " << phone.alertText();
  }
  return testing::AssertionSuccess();
}

/// The log-in has ended with its choice, and the phone is checked in.
testing::AssertionResult waitForTheChoiceToEnd(GameDriver& phone) {
  const LoginState& login = loginOf(phone);
  const bool hasEnded = phone.runUntil(
      [&] {
        return login.account.hasLoggedIn && login.account.checkedInServer &&
               socialOf(phone).command() == SocialCommand::idle;
      },
      30s);
  phone.run(5s);
  return hasEnded ? testing::AssertionSuccess() : testing::AssertionFailure() << phone.describe();
}

// The phone and the server then hold what she chose.
TEST(OnlineSteps, ASecondDeviceWithADivergingSaveKeepsWhatThePlayerChooses) {
  for (const SaveChoice& choice : everyChoice) {
    SCOPED_TRACE(choice.name);
    OnlineWorld world;
    GameDriver tablet(world.options("tablet"));
    GameDriver phone(world.options("phone"));
    ASSERT_TRUE(divergeAndLogIn(world, tablet, phone));
    phone.answerAlert(choice.button);
    ASSERT_TRUE(waitForTheChoiceToEnd(phone));
    EXPECT_EQ(phone.progress().scores.seatsFilled, choice.seatsOnDevice);
    EXPECT_EQ(seatsAnsweredRight(phone), choice.seatsOnDevice);

    // The next check-in leaves the server with the same save, on one account with both devices.
    ASSERT_TRUE(comeBack(phone, 1h));
    EXPECT_EQ(phone.progress().scores.seatsFilled, choice.seatsOnDevice);
    EXPECT_EQ(world.seatsFilledOnServer(adaID), choice.seatsOnDevice);
    EXPECT_EQ(accountsOf(world, adaID), 1);
    EXPECT_EQ(world.playerOf(adaID)->devices.size(), 2U);
    EXPECT_EQ(loginOf(phone).account.userID, world.playerOf(adaID)->id);
  }
}

/// The seats that the device has answered right, as a sorted list.
std::vector<int> rightSeats(GameDriver& game) {
  std::vector<int> seats;
  for (const SeatRecord& seat : game.player().seating.seatsTable()) {
    if (game.player().prevA[seat.number].isRight()) seats.push_back(seat.number);
  }
  std::ranges::sort(seats);
  return seats;
}

/// Starts the game again after an hour away and lets its check-in end, merging the two saves when
/// it asks which to keep.
testing::AssertionResult startAgainMerging(GameDriver& game) {
  game.restart(1min);
  if (!waitForVenue(game)) return testing::AssertionFailure() << "No venue after the restart.";
  const LoginState& login = loginOf(game);
  const auto isAsking = [&] {
    return game.alertText().find(game.context().phrases("mergeWithCloud1")) != std::string::npos;
  };
  const auto hasEnded = [&] {
    return login.account.checkedInServer && !game.modules().server.remoteConnect->isCheckingIn() &&
           !socialOf(game).pictures().isFetching();
  };
  if (!game.runUntil([&] { return isAsking() || hasEnded(); }, 30s)) {
    return testing::AssertionFailure() << "The check-in did not end: " << game.describe();
  }
  if (isAsking()) {
    game.answerAlert(3);
    if (!game.runUntil(hasEnded, 30s)) return testing::AssertionFailure() << game.describe();
  }
  game.run(5s);
  return testing::AssertionSuccess();
}

// Ada's tablet has sent seats 1 and 2 and answers 6 and 7, which no upload carries before it is
// closed; her phone, with seats 3 to 5, logs in and keeps what she chooses there. Then each device
// starts twice, in turn: the tablet's last answers, and whatever the choice kept, end on both
// devices and on the server.
TEST(OnlineSteps, TwoDevicesLoseNoAnswerWhicheverSaveThePlayerKept) {
  for (const SaveChoice& choice : everyChoice) {
    SCOPED_TRACE(choice.name);
    OnlineWorld world;
    GameDriver tablet(world.options("tablet"));
    GameDriver phone(world.options("phone"));
    ASSERT_TRUE(divergeAndLogIn(world, tablet, phone, [&] {
      ASSERT_TRUE(answerSeats(tablet, {6, 7}));
      tablet.run(5s);
      ButtonStrip& strip = phone.modules().progression->strip;
      ASSERT_TRUE(
          phone.runUntil([&] { return bool(strip.getButton(StripButtonType::login)); }, 10s));
      strip.getButton(StripButtonType::login)->firePress();
    }));
    phone.answerAlert(choice.button);
    ASSERT_TRUE(waitForTheChoiceToEnd(phone));
    ASSERT_EQ(seatsAnsweredRight(phone), choice.seatsOnDevice);
    EXPECT_FALSE(phone.player().prevA[6].isRight()) << "The tablet's last answers are its own yet.";

    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(round);
      for (GameDriver* device : {&tablet, &phone}) ASSERT_TRUE(startAgainMerging(*device));
    }
    const std::vector<int> expected =
        choice.button == 2 ? std::vector{1, 2, 6, 7} : std::vector{1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(rightSeats(tablet), expected);
    EXPECT_EQ(rightSeats(phone), expected);
    EXPECT_EQ(world.seatsFilledOnServer(adaID), static_cast<int>(expected.size()));
  }
}

// The shell's check-in may merge while the alert waits, and take what the alert asks about. Keeping
// this device's save afterwards still sends it in place of the server's.
TEST(OnlineSteps, KeepingTheDevicesSaveAfterACheckInHasMergedStillSendsIt) {
  OnlineWorld world;
  GameDriver tablet(world.options("tablet"));
  GameDriver phone(world.options("phone"));
  ASSERT_TRUE(divergeAndLogIn(world, tablet, phone));
  bool isCheckedIn = false;
  phone.modules().server.remoteConnect->authenticate(
      {}, [&] { isCheckedIn = true; }, true);
  ASSERT_TRUE(phone.runUntil([&] { return isCheckedIn; }, 20s)) << phone.describe();
  const auto overwrites = [&] {
    return std::ranges::count_if(
        world.servers.gameServer.calls("updatePlayer"),
        [](const auto& call) { return call.field("thisplayer") == "overwrite"; });
  };
  ASSERT_EQ(overwrites(), 0);

  phone.answerAlert(1);
  ASSERT_TRUE(waitForTheChoiceToEnd(phone));
  EXPECT_EQ(overwrites(), 1);
  EXPECT_EQ(world.seatsFilledOnServer(adaID), 5);
}

// A guest of a game network, whom the shell tries to check in every ten seconds, logs in through
// the social network. Neither those tries nor a return to the game settle the saves under the
// alert: the server's save is still there to take.
TEST(OnlineSteps, NoCheckInTakesASaveWhileTheAlertAsksWhichToKeep) {
  OnlineWorld world;
  GameDriver tablet(world.options("tablet"));
  GameDriver phone(world.options("phone"));
  ASSERT_TRUE(divergeAndLogIn(world, tablet, phone, [&] {
    LoginState& login = phone.login();
    login.account.hasLoggedIn = true;
    login.account.userType = UserType::gamecircle;
    login.gameNetwork.GPUserName = "Guest";
    phone.restart();
    ASSERT_TRUE(waitForVenue(phone));
    // As a friend's lock panel does.
    phone.modules().server.remoteConnect->logInToFacebook(/*silent=*/false);
  }));
  const std::size_t asked = world.servers.gameServer.calls("createPlayer").size();
  phone.run(25s);
  phone.suspendFor(1min);
  phone.run(5s);
  EXPECT_EQ(world.servers.gameServer.calls("createPlayer").size(), asked);

  phone.answerAlert(2);
  ASSERT_TRUE(waitForTheChoiceToEnd(phone));
  EXPECT_EQ(seatsAnsweredRight(phone), 2);
}

// A promo code rewards once; a log-out keeps the progress and the account, and the log-in again
// finds the same account on the server, with nothing doubled.
TEST(OnlineSteps, APromoCodeRewardsOnceAndALogOutAndLogInAgainKeepTheAccount) {
  OnlineWorld world;
  StandIns& servers = world.servers;
  servers.gameServer.seed(Json::parseOrNull(R"({"promoCodes": {"HINTS": {"specialHints": 3}}})"));
  GameDriver ada(world.options("tablet"));
  ASSERT_TRUE(passWelcome(ada, false));
  ASSERT_TRUE(logInFromTheStrip(ada, servers.graph, adaID));
  ASSERT_TRUE(answerSeats(ada, {1, 2}));
  const std::string accountID = loginOf(ada).account.userID;

  // The code, twice: a reward, and then a refusal that gives nothing more.
  const Phrases& phrases = ada.context().phrases;
  const int hintsBefore = ada.player().consumableData.fiftyfifties;
  for (const bool isFirst : {true, false}) {
    SCOPED_TRACE(isFirst ? "first" : "again");
    ASSERT_TRUE(pressSetting(ada, "redeem"));
    ASSERT_TRUE(ada.waitFor("promoCode")) << ada.alertText();
    ada.tap("promoCode");
    ada.type("HINTS");
    ada.press("enter");
    ASSERT_TRUE(ada.runUntil([&] { return !ada.alertText().empty(); }, 10s));
    EXPECT_EQ(ada.alertText().starts_with(phrases("redeemSuccess")), isFirst) << ada.alertText();
    ada.answerAlert(1);
    ada.run(2s);
    EXPECT_EQ(ada.player().consumableData.fiftyfifties, hintsBefore + 3);
  }
  EXPECT_EQ(servers.gameServer.calls("getPromotion").size(), 2U);

  // Logged out, she keeps her seats and hints, and the strip offers the log-in again.
  ASSERT_TRUE(pressSetting(ada, "logOutSocial"));
  if (!ada.alertText().empty()) ada.answerAlert(1);
  const LoginState& login = loginOf(ada);
  ASSERT_TRUE(ada.runUntil([&] { return !login.account.hasLoggedIn; }, 10s)) << ada.describe();
  EXPECT_TRUE(login.social.facebookToken.empty());
  EXPECT_EQ(ada.progress().scores.seatsFilled, 2);
  EXPECT_EQ(ada.player().consumableData.fiftyfifties, hintsBefore + 3);
  ada.restart(1h);
  ASSERT_TRUE(waitForVenue(ada));
  EXPECT_FALSE(loginOf(ada).account.hasLoggedIn) << "The log-out outlasts a restart.";
  EXPECT_EQ(ada.progress().scores.seatsFilled, 2);

  // Logged in again: the same account, her seats on the device and the server, and one of each.
  ASSERT_TRUE(logInFromTheStrip(ada, servers.graph, adaID));
  EXPECT_EQ(loginOf(ada).account.userID, accountID);
  EXPECT_EQ(ada.progress().scores.seatsFilled, 2);
  EXPECT_EQ(ada.player().consumableData.fiftyfifties, hintsBefore + 3);
  ASSERT_TRUE(comeBack(ada, 1h));
  EXPECT_EQ(world.seatsFilledOnServer(adaID), 2);
  EXPECT_EQ(accountsOf(world, adaID), 1);
  EXPECT_EQ(world.playerOf(adaID)->devices.size(), 1U);
  std::vector<int> times = world.postedTimes(accountID);
  std::ranges::sort(times);
  EXPECT_THAT(times, testing::ElementsAre(1, 2)) << "Each seat's time once.";
}

/// Ada, logged in on a tablet whose system has web views, as a player's would.
testing::AssertionResult adaOnline(OnlineWorld& world, std::unique_ptr<GameDriver>& ada,
                                   const SavedGame& save = {},
                                   Json extraSettings = Json::object()) {
  TestOptions options = world.options("tablet");
  options.settings.merge(extraSettings);
  options.prepare = [](FakeServices& fakes) { fakes.webViews.available = true; };
  ada = std::make_unique<ReadyGame>(save, std::move(options));
  return logInFromTheStrip(*ada, world.servers.graph, adaID);
}

// The home page comes from its own server once the player is in, and each of its action links does
// what it says: the settings link opens the settings, a network's page opens in its app, and the
// support page and a page on another host go to the browser. None of them loads in the view.
TEST(OnlineSteps, TheHomePageShowsItsServersPageAndItsLinksDoWhatTheySay) {
  OnlineWorld world;
  std::unique_ptr<GameDriver> ada;
  ASSERT_TRUE(adaOnline(world, ada, {.seatsFilled = 4}));
  ASSERT_TRUE(openTab(*ada, TabKind::news));
  FakeWebView& view = homeView(*ada);
  EXPECT_TRUE(view.isVisible());
  const HomePageStandIn& home = world.servers.homePage;
  ASSERT_EQ(view.requests.size(), 1U);
  EXPECT_THAT(home.fetch(view.requests[0]), testing::HasSubstr("Welcome to Ondrela"));
  EXPECT_EQ(home.loopback().requests("/webViews/homepage.php").size(), 1U);

  const std::string origin = "http://" + home.host();
  struct Link {
    std::string url;
    std::vector<std::string> opened;
    TabKind tab;
  };
  const Link links[] = {
      {origin + "/directsettings", {}, TabKind::settings},
      {origin + "/facebook", {"fb://page/vantoroGames"}, TabKind::news},
      {origin + "/support", {origin + "/support"}, TabKind::news},
      {HomePageStandIn::outsideLink, {HomePageStandIn::outsideLink}, TabKind::news},
  };
  for (const Link& link : links) {
    SCOPED_TRACE(link.url);
    ASSERT_TRUE(openTab(*ada, TabKind::news));
    ada->fakes.urlOpener.opened.clear();
    EXPECT_EQ(followLink(*ada, link.url), NavigationDecision::refuse);
    EXPECT_EQ(ada->fakes.urlOpener.opened, link.opened);
    EXPECT_EQ(ada->modules().overlay->menuOverlay.getCurrentTab().kind, link.tab);
    if (link.tab == TabKind::settings) {
      EXPECT_TRUE(ada->shows("logOutSocial")) << "The settings of a player who is logged in.";
    }
  }
}

// The game server names the content store's newer catalogue, whose banners and advert come with
// it: the page shows them, counts the advert's look once however often it is opened, and a tap
// reports the click and opens the advert's store page, as a sibling's banner opens its own. The
// store's news runs on the ticker.
TEST(OnlineSteps, TheCatalogueComesFromTheStoreAndTheNewsRunsOnTheTicker) {
  OnlineWorld world;
  StandIns& servers = world.servers;
  std::unique_ptr<GameDriver> ada;
  ASSERT_TRUE(adaOnline(world, ada, {.seatsFilled = 4}));
  ASSERT_TRUE(ada->runUntil(
      [&] {
        return ada->context().catList.current().downloadSuccess &&
               (*ada)->files.exists(ContentStoreStandIn::downloadedBanner) &&
               (*ada)->files.exists("promo_Mirrowen.png", Directory::temporary);
      },
      30s))
      << ada->describe();

  const auto looks = [&] {
    std::vector<std::string> promoted;
    for (const GameServerCall& call : servers.gameServer.calls("trackCrossPromo")) {
      if (call.field("pl") == "catalogue" && call.field("i") == "1") {
        promoted.push_back(call.field("p"));
      }
    }
    return promoted;
  };
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_TRUE(openTab(*ada, TabKind::scores));
    ASSERT_TRUE(openTab(*ada, TabKind::catalogue));
    const std::vector<std::string> banners = catalogueBanners(*ada);
    EXPECT_THAT(banners, testing::Contains(ContentStoreStandIn::downloadedBanner));
    EXPECT_THAT(banners, testing::Contains("images/banner_Talbrisk.png")) << "Coming soon.";
    EXPECT_THAT(banners, testing::Contains("promo_Mirrowen.png")) << "Recommended.";
  }
  ada->run(2s);
  EXPECT_THAT(looks(), testing::ElementsAre("Mirrowen"));

  std::vector<std::string>& opened = ada->fakes.urlOpener.opened;
  opened.clear();
  ASSERT_TRUE(tapCatalogueBanner(*ada, "promo_Mirrowen.png"));
  ASSERT_TRUE(tapCatalogueBanner(*ada, ContentStoreStandIn::downloadedBanner));
  ada->run(2s);
  ASSERT_EQ(opened.size(), 2U);
  EXPECT_EQ(opened[0], "market://details?id=com.vantoro.Mirrowen");
  EXPECT_THAT(opened[1], testing::StartsWith("market://details?id="));
  const auto promos = servers.gameServer.calls("trackCrossPromo");
  ASSERT_FALSE(promos.empty());
  EXPECT_EQ(promos.back().field("p"), "Mirrowen");
  EXPECT_EQ(promos.back().field("cl"), "1");

  const HeaderItems& bar = ada->modules().overlay->headerItems;
  EXPECT_TRUE(
      ada->runUntil([&] { return bar.tickerText() == ContentStoreStandIn::newsLine; }, 3min));
  EXPECT_FALSE(servers.contentStore.loopback().requests(ContentStoreStandIn::newsPath).empty());
}

/// What a billboard shows, told by its picture.
enum class Source { house, traded, charity, partner };

std::optional<Source> sourceOf(std::string_view picture) {
  if (picture.starts_with("ad_")) return Source::house;
  if (picture == ContentStoreStandIn::lanternPoster ||
      picture == ContentStoreStandIn::orchardPoster)
    return Source::traded;
  if (picture == CharityStandIn::billboardPicture) return Source::charity;
  if (picture.starts_with("pub")) return Source::partner;
  return std::nullopt;
}

/// Taps a billboard of that source once one shows, and presses the button of its pop-up.
testing::AssertionResult followBillboard(GameDriver& game, Source source) {
  const auto& panels = venueScene(game).theatre.adverts.panels();
  const auto shown = [&] {
    return std::ranges::find_if(panels, [&](const AdvertPanel& each) {
      return sourceOf(each.imageObj->pictureName()) == source;
    });
  };
  if (!game.runUntil([&] { return shown() != panels.end(); }, 2min)) {
    return testing::AssertionFailure() << "No billboard of the source.";
  }
  shown()->imageObj->firePress();
  game.run(1s);
  if (!game.shows("pubAdButton")) return testing::AssertionFailure() << "No pop-up opened.";
  game.find("pubAdButton")->firePress();
  game.run(1s);
  return testing::AssertionSuccess();
}

// The venue's billboards, renewed every few seconds, show each source in turn once its pictures
// have come, each picture fetched once: the sibling editions' posters, the traded apps', the
// charity's and the partner's adverts. The traded pictures' looks are counted once each and the
// partner's each time one shows; a tap opens the billboard's pop-up, whose button opens the
// advert's page and reports a traded click.
TEST(OnlineSteps, TheBillboardsShowEverySourceAndReportTheirLooksAndClicks) {
  OnlineWorld world;
  StandIns& servers = world.servers;
  std::unique_ptr<GameDriver> ada;
  ASSERT_TRUE(adaOnline(world, ada, {.seatsFilled = 4}, Json::object({{"pubAdMaxTime", 8}})));
  const auto& panels = venueScene(*ada).theatre.adverts.panels();
  std::set<Source> seen;
  const LoopbackServer& partner = servers.advertPartner.loopback();
  const auto everyPromotionAsked = [&] {
    return std::ranges::all_of(AdvertPartnerStandIn::promotions(), [&](const auto& promotion) {
      return !partner.requests(promotion.iconPath).empty();
    });
  };
  // Which source each fill takes is chance, so this waits for all of them rather than for a time.
  ASSERT_TRUE(ada->runUntil(
      [&] {
        for (const AdvertPanel& panel : panels) {
          if (const auto source = sourceOf(panel.imageObj->pictureName())) seen.insert(*source);
        }
        return seen.size() == 4 && everyPromotionAsked();
      },
      10min))
      << seen.size() << " sources";

  // Each picture came once.
  const LoopbackServer& store = servers.contentStore.loopback();
  for (const std::string& path :
       {std::string("/cross_pr/partners/") + ContentStoreStandIn::lanternPoster,
        std::string("/cross_pr/partners/") + ContentStoreStandIn::orchardPoster,
        std::string("/pmcamp/assets/") + CharityStandIn::folder +
            CharityStandIn::billboardPicture}) {
    EXPECT_EQ(store.requests(path).size(), 1U) << path;
  }
  EXPECT_FALSE(store.requests("/catLists/downloads/pubnative/ad_Zimra.png").empty());
  for (const AdvertPartnerStandIn::Promotion& promotion : AdvertPartnerStandIn::promotions()) {
    EXPECT_EQ(partner.requests(promotion.iconPath).size(), 1U) << promotion.iconPath;
  }

  const auto promos = [&](std::string_view impression) {
    std::vector<std::string> promoted;
    for (const GameServerCall& call : servers.gameServer.calls("trackCrossPromo")) {
      if (call.field("pl") == "billboard" && call.field("i") == impression) {
        promoted.push_back(call.field("p"));
      }
    }
    return promoted;
  };
  EXPECT_THAT(promos("1"), testing::UnorderedElementsAre("Lanternfield", "OrchardHop"));
  // Every advert that the partner gave was placed, and its look counted once.
  venueScene(*ada).theatre.adverts.stopRotation();
  ada->run(3s);
  EXPECT_EQ(servers.advertPartner.beacons().size(),
            servers.advertPartner.promotionRequests().size());
  // The boards turn again, so that each source tapped below comes round.
  venueScene(*ada).theatre.adverts.resumeRotation();

  std::vector<std::string>& opened = ada->fakes.urlOpener.opened;
  const auto click = [&](Source source) -> std::string {
    opened.clear();
    if (!followBillboard(*ada, source)) return "no pop-up";
    return opened.size() == 1 ? opened[0] : std::to_string(opened.size()) + " links";
  };
  EXPECT_THAT(click(Source::traded), testing::StartsWith("market://details?id=com."));
  EXPECT_THAT(promos("0"), testing::ElementsAre(testing::AnyOf("Lanternfield", "OrchardHop")));
  EXPECT_THAT(click(Source::partner),
              testing::AnyOf("https://encore.example/get", "https://seathunt.example/get"));
  EXPECT_EQ(promos("0").size(), 1U) << "Only a traded advert's click is reported.";

  // The catalogue that came in this run gives the siblings' posters their store pages from the
  // next start on.
  ASSERT_TRUE(comeBack(*ada, 1h));
  EXPECT_THAT(click(Source::house), testing::StartsWith("market://details?id="));
  EXPECT_EQ(promos("0").size(), 1U);
}

// The content store's positions add a third ad token; the one where the player's credits stand
// pays for the question, which reaches the server as any other, and comes back after its
// recharge, also across a restart.
TEST(OnlineSteps, AnAdTokenPaysForAQuestionAndComesBackAfterItsRecharge) {
  OnlineWorld world;
  std::unique_ptr<GameDriver> ada;
  ASSERT_TRUE(adaOnline(world, ada, {.seatsFilled = 30, .credits = 300}));
  const AdToken& tokens = *ada->modules().ads.adToken;
  const auto slots = [&] {
    std::vector<int> list;
    for (const AdTokenEntry& entry : tokens.getData()) list.push_back(entry.pos);
    return list;
  };
  ASSERT_TRUE(ada->runUntil(
      [&] {
        return slots() == std::vector{3, 6, 12};
      },
      10s))
      << slots().size();
  const auto shown = [&](int pos) {
    for (const ShownAdToken& token : ada->modules().overlay->headerItems.adTokens()) {
      if (token.pos == pos) return token.isVisible;
    }
    return false;
  };
  ASSERT_TRUE(shown(3));

  ASSERT_TRUE(answerSeats(*ada, {31}));
  ada->run(5s);
  // The token paid: only what the bar recharged meanwhile has come.
  EXPECT_GE(ada->player().consumableData.playerCredits, 300);
  EXPECT_LT(ada->player().consumableData.playerCredits, 300 + CreditData::creditsToAnswer);
  EXPECT_EQ(ada->progress().scores.seatsFilled, 31);
  EXPECT_FALSE(shown(3));
  const Json saved = ada->context().jsonHandler.loadFile("adTokenData.json");
  const EpochTime back = EpochTime(Seconds(saved["1"]["time"].toInt64().value_or(0)));
  const Seconds recharge = back - ada->context().clock.utcSecond();
  EXPECT_GT(recharge, AdTokenFile::defaultRechargeTime - 30s);
  EXPECT_LE(recharge, AdTokenFile::defaultRechargeTime);

  // Back an hour later, the token is still away, the bar has the store's third, and the server
  // holds the question that the token paid for.
  ASSERT_TRUE(comeBack(*ada, 1h));
  EXPECT_FALSE(shown(3));
  std::vector<int> onTheBar;
  for (const ShownAdToken& token : ada->modules().overlay->headerItems.adTokens()) {
    onTheBar.push_back(token.pos);
  }
  EXPECT_THAT(onTheBar, testing::ElementsAre(3, 6, 12));
  EXPECT_EQ(world.seatsFilledOnServer(adaID), 31);
  EXPECT_THAT(world.postedTimes(loginOf(*ada).account.userID), testing::Contains(31));

  ada->jumpClock(recharge - 1h + 10s);
  ada->run(2s);
  EXPECT_TRUE(shown(3));
}

}  // namespace
}  // namespace vantoro
