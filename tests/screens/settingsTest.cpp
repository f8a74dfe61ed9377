#include <gmock/gmock.h>

#include <map>

#include "overlay/overlay.hpp"
#include "platform/display/scrollView.hpp"
#include "screens/screens.hpp"
#include "screens/settings/infoPage.hpp"
#include "server/server.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/view.hpp"
#include "support/contextDriver.hpp"
#include "support/loopbackServer.hpp"
#include "support/questionDriver.hpp"
#include "support/remoteDriver.hpp"
#include "support/savedGame.hpp"
#include "support/screensDriver.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Takes the place of the game's connection to the server. A log-out is only noted, and a
// permission request is kept under its name and not answered. A second request for the same
// permission replaces the first, and an answer stays in the map after use, so a test can give it
// again.
struct AccountServer : RemoteConnect {
  using RemoteConnect::RemoteConnect;

  void logOut(std::string_view network) override { loggedOut.emplace_back(network); }
  void getPlayerPermissions(Outcome onComplete, std::string_view permission, bool) override {
    requests[std::string(permission)] = std::move(onComplete);
  }

  std::vector<std::string> loggedOut;
  std::map<std::string, Outcome> requests;
};

/// Settings under which the network probe succeeds.
Json online(const LoopbackServer& server) {
  // Both probes are aimed at one local server, which must still be listening when they run; tests
  // therefore declare it before the game.
  const std::string host = "127.0.0.1:" + std::to_string(server.port());
  return Json::object(
      {{"probeHost", host}, {"socialProbeHost", host}, {"makerURL", "https://maker.example"}});
}

/// Logs in to both networks behind the game's back.
AccountServer& logIn(GameDriver& game) {
  LoginState& login = game.login();
  login.account.hasLoggedIn = true;
  login.account.userType = UserType::facebook;
  login.account.userID = "7";
  login.account.linkedSocials = {{.network = UserType::facebook, .playerID = "7"},
                                 {.network = UserType::gameservices, .playerID = "7"}};
  Server& server = game.modules().server;
  // The old connection is destroyed here and the module owns the new one. Call this before opening
  // the settings page, so that the page is built for a player who is logged in. The returned
  // reference lasts as long as this connection stays in place.
  server.remoteConnect =
      std::make_unique<AccountServer>(game.context(), server.events, server.login, game.player());
  return static_cast<AccountServer&>(*server.remoteConnect);
}

SettingsScreen& pageOf(GameDriver& game) {
  return game.modules().screens->settingsScreen;
}

std::vector<std::string> itemNames(GameDriver& game) {
  std::vector<std::string> names;
  for (const auto& item : pageOf(game).getButtons()) names.push_back(item->name);
  return names;
}

/// As the remote control does, which also reaches what has scrolled out of sight.
void pressItem(GameDriver& game, std::string_view name) {
  const auto items = pageOf(game).getButtons();
  // An item is looked up in the page's own list, so names must match exactly, with the colon of a
  // switch included. A missing name ends this helper only; the calling test goes on.
  const auto item = std::ranges::find(items, name, &DisplayObject::name);
  ASSERT_NE(item, items.end()) << name;
  (*item)->firePress();
  game.run(300ms);
}

TEST(SettingsPage, SwitchesOutlastACrashAndSoundGoesOffSilently) {
  ReadyGame game({.seatsFilled = 12});
  ASSERT_TRUE(openTab(game, TabKind::settings));
  // The starting value is read and not assumed, so the test only asks that the switch has been
  // inverted.
  const bool hadTutorials = game.player().settings().isUsingTutorials;
  game.tap("switch Notifications:");
  game.tap("switch Tutorials:");
  game.tap("switch Facebook email:");
  // Earlier taps may have made sounds; with the list emptied, what is left must come from the
  // sound switch itself.
  game.sounds.clear();
  game.tap("switch Sound effects:");
  EXPECT_THAT(game.sounds, ElementsAre());

  // After the restart the values come from storage, so they prove that each switch was saved and
  // not merely changed in memory.
  game.crashAndRestart();
  ASSERT_TRUE(waitForVenue(game));
  EXPECT_FALSE(game.player().settings().isAllowingLocalNotifications);
  EXPECT_NE(game.player().settings().isUsingTutorials, hadTutorials);
  EXPECT_FALSE(game.player().settings().canPlayAudio);
  EXPECT_FALSE(game.login().social.facebookEmail.granted) << "It is locked while logged out.";
}

TEST(SettingsPage, ResetAsksFirst) {
  ReadyGame game({.seatsFilled = 12});
  ASSERT_TRUE(openTab(game, TabKind::settings));
  pressItem(game, "resetGame");
  EXPECT_THAT(game.alertText(), StartsWith("Reset game?"));
  game.answerAlert(2);
  game.run(1s);
  // Declining must also clear the mark that an alert is showing, and the reset has to be on offer
  // again just below.
  EXPECT_FALSE(game.context().showing.showingResetAlert());
  EXPECT_EQ(countRightAnswers(game.player().prevA), 12);

  pressItem(game, "resetGame");
  game.answerAlert(1);
  game.run(5s);
  EXPECT_EQ(countRightAnswers(game.player().prevA), 0);
  // A reset leaves the settings page, whereas declining kept it open for a second press.
  EXPECT_FALSE(game.shows("settingsScreen"));
}

TEST(SettingsPage, AFlagRebuildsTheGameInItsLanguage) {
  ReadyGame game({.seatsFilled = 12}, {.resources = testEdition("translated")});
  ASSERT_TRUE(openTab(game, TabKind::settings));
  game.tap("flag_ge");
  game.run(5s);
  ASSERT_TRUE(openTab(game, TabKind::settings));
  EXPECT_TRUE(game.shows("Optionen"));
  game.crashAndRestart();
  ASSERT_TRUE(waitForVenue(game));
  // The flag is called "ge" but stands for the language `de`. The check comes after a restart, so
  // the choice has been stored.
  EXPECT_EQ(game.context().phrases.langInUse(), Language::de);
}

TEST(SettingsPage, EachNetworkActionExplainsThatItIsOffline) {
  ReadyGame game({.seatsFilled = 12});
  const AccountServer& server = logIn(game);
  ASSERT_TRUE(openTab(game, TabKind::settings));
  for (const auto& [item, phrase] : {std::pair{"switch Facebook email:", "checkNetwork"},
                                     {"logOutSocial", "checkInternetAppear"},
                                     {"redeem", "checkInternetTry"}}) {
    pressItem(game, item);
    EXPECT_THAT(game.alertText(), HasSubstr(game.context().phrases(phrase)));
    // Each alert is answered before the next item is pressed, so the text read in the next round
    // belongs to that item.
    game.answerAlert(1);
  }
  EXPECT_FALSE(game.login().social.facebookEmail.granted);
  EXPECT_THAT(server.loggedOut, ElementsAre());
}

TEST(SettingsPage, ARefusedPermissionGoesOffAlsoAfterThePageHasGone) {
  const LoopbackServer network;
  ReadyGame game({.seatsFilled = 12}, {.settings = online(network)});
  AccountServer& server = logIn(game);
  ASSERT_TRUE(openTab(game, TabKind::settings));
  pressItem(game, "switch Facebook friends:");
  server.requests.at("user_friends")(false);
  EXPECT_FALSE(game.login().social.facebookUserFriends.granted);
  // A switch that still stood at on would be turned off by this press, so a granted permission
  // shows that the refusal had reached the switch itself.
  pressItem(game, "switch Facebook friends:");
  EXPECT_TRUE(game.login().social.facebookUserFriends.granted)
      << "The switch had gone back to off.";

  ASSERT_TRUE(openTab(game, TabKind::news));
  // The page that asked has closed, yet its outcome is still held and called. It has to update the
  // log-in state without relying on the page's widgets.
  server.requests.at("user_friends")(false);
  EXPECT_FALSE(game.login().social.facebookUserFriends.granted);
}

TEST(SettingsPage, TheLastLogOutWidensTheResetButton) {
  const LoopbackServer network;
  ReadyGame game({.seatsFilled = 12}, {.settings = online(network)});
  const AccountServer& server = logIn(game);
  ASSERT_TRUE(openTab(game, TabKind::settings));
  const auto reset = game.find("resetGame");
  ASSERT_TRUE(reset);
  const double narrow = reset->size().x;
  pressItem(game, "logOutSocial");
  EXPECT_FALSE(game.shows("logOutSocial"));
  // The other log-out button still needs its place, so the width changes only when both have gone.
  // The same object is measured throughout, which means the button is resized and not replaced.
  EXPECT_EQ(reset->size().x, narrow);
  pressItem(game, "logOutGameNetwork");
  EXPECT_GT(reset->size().x, narrow);
  EXPECT_THAT(server.loggedOut, ElementsAre("facebook", "gameservices"));
}

TEST(SettingsPage, TheLastButtonShowsWithoutScrollingOnEveryScreen) {
  for (const Vec2 window : {Vec2{720, 1152}, Vec2{1152, 720}, Vec2{1440, 900}}) {
    ReadyGame game({.seatsFilled = 12}, {.window = window});
    ASSERT_TRUE(openTab(game, TabKind::settings));
    const auto promo = game.find("redeem");
    ASSERT_TRUE(promo);
    // Climbs from the button to the scrolling sheet around it; the button's lower edge must not
    // lie below the sheet's.
    const DisplayObject* page = promo->parent();
    while (page && !dynamic_cast<const ScrollView*>(page)) page = page->parent();
    ASSERT_TRUE(page);
    EXPECT_LE(promo->contentBounds().yMax, page->contentBounds().yMax)
        << window.x << "x" << window.y;
  }
}

TEST(SettingsPage, TheCursorLeavesALogOutButtonThatHasGone) {
  const LoopbackServer network;
  ReadyGame game({.seatsFilled = 12}, {.device = "tv", .settings = online(network)});
  logIn(game);
  ASSERT_TRUE(openTab(game, TabKind::settings));
  pressKeys(game, {"left"});
  // Steps down until the cursor is on the button, eight presses at most, so a cursor that never
  // gets there fails below instead of looping.
  for (int item = 0; item < 8 && !pointsAt(game, "logOutSocial"); ++item) pressKeys(game, {"down"});
  pressKeys(game, {"enter"});
  game.run(500ms);
  // The button under the cursor has vanished, so the cursor must land on one that exists, from
  // where the next press down reaches the remaining log-out.
  EXPECT_TRUE(pointsAt(game, "resetGame"));
  pressKeys(game, {"down"});
  EXPECT_TRUE(pointsAt(game, "logOutGameNetwork"));
}

/// Wholly within the scrolling sheet that holds it.
testing::AssertionResult isInSight(const Ref<DisplayObject>& item) {
  // The item must lie inside a ScrollView: the climb stops only when it finds one.
  const Group* view = item->parent();
  while (dynamic_cast<const ScrollView*>(view) == nullptr) view = view->parent();
  const Bounds sheet = view->contentBounds();
  const Bounds box = item->contentBounds();
  // Joining the box to the sheet changes nothing exactly when the box lies within it.
  if (sheet.unitedWith(box) == sheet) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << item->name << " lies out of sight, from " << box.yMin << " to " << box.yMax
         << " on a sheet from " << sheet.yMin << " to " << sheet.yMax;
}

/// Moves to each item in turn and back, as the cursor does.
void walkItems(GameDriver& game, const std::function<void(int)>& atItem) {
  const int count = static_cast<int>(pageOf(game).getButtons().size());
  // With three items the steps run from 1 to 5 and visit 1, 2, 3, 2, 1: the index is the step
  // itself up to the count, then 6 minus the step. Up leads forwards through the list and down
  // leads back.
  for (int step = 1; step < 2 * count; ++step) {
    const int index = step <= count ? step : 2 * count - step;
    bool isDone = false;
    pageOf(game).scrollInDirection(step <= count ? ScrollDirection::up : ScrollDirection::down,
                                   index, [&](bool) { isDone = true; });
    // The page reports when a move has ended; positions are compared only after that, not in the
    // middle of a scroll.
    ASSERT_TRUE(game.runUntil([&] { return isDone; }, 300ms));
    EXPECT_EQ(pageOf(game).getCurrentIndex(), index);
    atItem(index);
  }
}

TEST(SettingsPage, ATelevisionHasFewerItemsAndScrollsOnlyWhatIsOutOfSight) {
  // The vibrator is taken away before the game starts, so its absence already counts when the page
  // makes its list.
  ReadyGame game({.seatsFilled = 12}, {.device = "tv", .prepare = [](FakeServices& fakes) {
                                         fakes.vibrator.available = false;
                                       }});
  ASSERT_TRUE(openTab(game, TabKind::settings));
  ASSERT_THAT(itemNames(game),
              ElementsAre("switch Tutorials:", "switch Sound effects:", "resetGame"));
  const auto items = pageOf(game).getButtons();
  walkItems(game, [&](int index) {
    // All items are checked at every stop: this page fits on the sheet, so moving the cursor must
    // not push anything out of view.
    for (const auto& item : items) EXPECT_TRUE(isInSight(item)) << "on item " << index;
  });

  pageOf(game).getSubTabButtons().at(1)->firePress();
  const auto credits = pageOf(game).getButtons();
  // Makes sure that the credits are longer than the sheet; if they all fitted, the walk below
  // would prove nothing about scrolling.
  ASSERT_FALSE(std::ranges::all_of(credits, [](const auto& item) { return isInSight(item); }));
  // Here only the current item has to be visible. Its index counts from one, the list from zero.
  walkItems(game, [&](int index) { EXPECT_TRUE(isInSight(credits.at(index - 1))); });

  pageOf(game).getSubTabButtons().at(2)->firePress();
  EXPECT_EQ(pageOf(game).getCurrentPage(), 3);
  EXPECT_THAT(itemNames(game), ElementsAre("viewPP"));
}

TEST(SettingsPage, TheRemoteControlFlipsASwitchOnce) {
  ReadyGame game({.seatsFilled = 12}, {.device = "tv"});
  const auto press = [&](const char* key) {
    game.press(key);
    game.run(1s);
  };
  const MenuOverlay& blind = game.modules().overlay->menuOverlay;
  // The number of presses is not fixed: the key is repeated until the state is reached, five times
  // at most.
  for (int tries = 0; tries < 5 && !blind.getIsBlindLowered(); ++tries) press("menu");
  for (int tries = 0; tries < 5 && !game.shows("settingsScreen"); ++tries) press("up");
  for (const char* key : {"left", "down", "center"}) press(key);
  // Sound is on at the start, so a press that was handled twice would leave it on again.
  EXPECT_FALSE(game.player().settings().canPlayAudio);
}

TEST(InformationPage, ThePrivacyPolicyOpensInTheGameWhereItCan) {
  const LoopbackServer network;
  ReadyGame game({.seatsFilled = 12}, {.settings = online(network)});
  ASSERT_TRUE(openTab(game, TabKind::settings));
  game.tap("Info");
  pressItem(game, "viewPP");
  // With no web view available the policy goes to the browser, under an address made from the
  // maker's own.
  EXPECT_THAT(game.fakes.urlOpener.opened, ElementsAre("https://maker.example/privacy-policy/"));

  FakeWebViews& web = game.fakes.webViews;
  web.available = true;
  pressItem(game, "viewPP");
  ASSERT_TRUE(openTab(game, TabKind::news));
  ASSERT_EQ(web.views.size(), 2U);  // The home page has its own.
  // The privacy view was opened before the home page's, so it comes first. The list holds open
  // views only, and the reference must not be used once the back key has closed this one.
  FakeWebView& privacy = *web.views[0];
  EXPECT_THAT(privacy.requests, ElementsAre("https://maker.example/webViews/privacyWebview.html"));
  // It goes nowhere but the privacy page, and sends no one to the browser.
  EXPECT_EQ(privacy.navigate("https://maker.example/webViews/privacyWebview.html"),
            NavigationDecision::allow);
  EXPECT_EQ(privacy.navigate("https://maker.example/privacy-policy/"), NavigationDecision::refuse);
  EXPECT_EQ(privacy.navigate("https://elsewhere.example/"), NavigationDecision::refuse);
  // The right host is not enough: plain http is refused too.
  EXPECT_EQ(privacy.navigate("http://maker.example/"), NavigationDecision::refuse);
  game.run(100ms);
  // Still the one entry from the first press, so none of the refused addresses was handed on.
  EXPECT_THAT(game.fakes.urlOpener.opened, ElementsAre("https://maker.example/privacy-policy/"));
  game.press("back");
  // Only the privacy view closes; the one that belongs to the home page stays, which is why the
  // counts below go between 2 and 1.
  EXPECT_EQ(web.views.size(), 1U);
  EXPECT_FALSE(game.context().showing.privacyWebview());

  // Without a back key: its close button, or a press on the dimmed edge beside it.
  ASSERT_TRUE(openTab(game, TabKind::settings));
  game.tap("Info");
  for (const auto& closeIt : std::vector<std::function<void(const Bounds&)>>{
           [&](const Bounds&) { game.tap("cross"); },
           [&](const Bounds& view) {
             // Five units below the view's lower edge, so the tap misses the page and lands on the
             // dimmed border.
             game.tap(Vec2{view.center().x, view.yMax + 5});
           }}) {
    pressItem(game, "viewPP");
    game.run(100ms);
    ASSERT_EQ(web.views.size(), 2U);
    // Copied because the view no longer exists after `closeIt`.
    const Bounds view = web.views.back()->bounds;
    EXPECT_GT(view.width(), 0.9 * game.context().screen.W);
    EXPECT_GT(view.yMin, game.find("cross")->contentBounds().yMax) << "the button stays in sight";
    closeIt(view);
    game.run(100ms);
    EXPECT_EQ(web.views.size(), 1U);
    EXPECT_FALSE(game.context().showing.privacyWebview());
  }
}

TEST(InformationPage, TheEditionWithoutCreditsHasItSecond) {
  ReadyGame game({.seatsFilled = 12});
  // The edition is changed before the tab opens, since the page picks its sub-pages when it is
  // built.
  game.edition().quizName = EditionKey::talbrisk;
  ASSERT_TRUE(openTab(game, TabKind::settings));
  game.tap("Info");
  EXPECT_EQ(pageOf(game).getSubTabButtons().size(), 2U);
  // Elsewhere the information page is number 3; without credits it moves up to 2.
  EXPECT_EQ(pageOf(game).getCurrentPage(), 2);
}

TEST(InformationPage, ThePictureEditionNamesItsSupplier) {
  const Json settings = Json::object({{"pictureSupplierEmail", "post@pictures.example"}});
  ReadyGame game({.seatsFilled = 12}, pictureEdition({.settings = settings}));
  ASSERT_TRUE(openTab(game, TabKind::settings));
  game.tap("Info");
  game.tap("post@pictures.example");
  EXPECT_THAT(game.fakes.urlOpener.opened, ElementsAre("mailto:post@pictures.example"));
}

TEST(InformationPage, TheLegalTextFollowsTheEditionAndLeavesOutWhatIsMissing) {
  // The transparent comparison lets the lookup search with a string_view without making a string
  // first.
  const std::map<std::string, std::string, std::less<>> all{{"legalText", "Common."},
                                                            {"legalOndrela", "Ours."},
                                                            {"legalTalbrisk", "Theirs."},
                                                            {"trademarkText", "Marks."}};
  struct Case {
    EditionKey edition;
    std::vector<std::string> missing;
    std::string expected;
  };
  // The edition's own text follows the common one on the next line, and the trademarks come after
  // a blank line. When a part is missing its separator goes as well, so no text starts or ends
  // with an empty line. Talbrisk differs: its text replaces the common one, and the "Powered by"
  // sentence stays even without trademarks.
  const Case cases[] = {
      {EditionKey::zimra, {}, "Common.\n\nMarks."},
      {EditionKey::ondrela, {}, "Common.\nOurs.\n\nMarks."},
      {EditionKey::ondrela, {"legalOndrela"}, "Common.\n\nMarks."},
      {EditionKey::ondrela, {"legalText"}, "Ours.\n\nMarks."},
      {EditionKey::ondrela, {"trademarkText"}, "Common.\nOurs."},
      {EditionKey::corrandel, {"legalHestrel", "trademarkText"}, "Common."},
      {EditionKey::talbrisk, {}, "Theirs.\n\nPowered by VANTORO. Marks."},
      {EditionKey::talbrisk, {"trademarkText"}, "Theirs.\n\nPowered by VANTORO."},
  };
  for (const Case& test : cases) {
    // Plays the phrase table for one case: a key that is unknown or listed as missing yields an
    // empty string, which the legal text has to treat as absent.
    const PhraseLookup phrase = [&](std::string_view key) {
      const auto found = all.find(key);
      return found == all.end() || std::ranges::count(test.missing, key) ? std::string()
                                                                         : found->second;
    };
    EXPECT_EQ(legalText(test.edition, phrase), test.expected)
        << static_cast<int>(test.edition) << " without " << test.missing.size();
  }
  // A lookup that knows no phrase at all still gives Talbrisk a legal text, because this edition
  // has wording in the code to fall back on.
  const std::string builtIn = legalText(EditionKey::talbrisk, [](std::string_view) { return ""; });
  EXPECT_THAT(builtIn, HasSubstr("All rights reserved."));
  EXPECT_THAT(builtIn, testing::EndsWith("Powered by VANTORO."));
}

}  // namespace
}  // namespace vantoro
