/*
 * Walks through the news and settings tabs and the rating, promo code and ask-a-friend pop-ups,
 * taking pictures on the way. Each case starts a game and loads a save with 12 seats filled, then
 * reaches its screens by tapping or by opening them through the modules. Settings go into start(),
 * while login state and fakes are changed on the running game before the screen that shows them is
 * opened. Where a case asserts on a named object, a screen that does not arrive ends the case
 * before its picture.
 */
#include "platform/files/files.hpp"
#include "screens/screens.hpp"
#include "screenshots/tour.hpp"
#include "shared/catalogue/phrases.hpp"
#include "support/contextDriver.hpp"
#include "support/loopbackServer.hpp"
#include "support/questionDriver.hpp"
#include "support/remoteDriver.hpp"
#include "support/savedGame.hpp"
#include "support/screensDriver.hpp"

namespace vantoro {
namespace {

TEST_P(Tour, SettingsPages) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 12});
  ASSERT_TRUE(openTab(game, TabKind::news));
  shoot("empty-page");
  ASSERT_TRUE(openTab(game, TabKind::settings));
  shoot("settings");
  game.tap("Credits");
  shoot("credits");
  SettingsScreen& page = game.modules().screens->settingsScreen;
  // The scroll distance follows the number of buttons, so it keeps up when the page gains or loses
  // one: 9 buttons scroll by 8.
  page.scrollInDirection(ScrollDirection::up, static_cast<int>(page.getButtons().size()) - 1, {});
  ASSERT_TRUE(game.waitFor("credits_engine"));
  shoot("credits-badges");
  game.tap("Info");
  shoot("info");
}

TEST_P(Tour, PrivacyPage) {
  const LoopbackServer network;
  // The port is known only once the server is up, so the address is put together here and handed
  // to the game as a setting.
  const std::string host = "127.0.0.1:" + std::to_string(network.port());
  GameDriver& game = start(
      {.settings = Json::object({{"probeHost", host}, {"makerURL", "https://maker.example"}})});
  startSavedGame(game, {.seatsFilled = 12});
  // Set before the tap on viewPP, which leads to the page that the case waits for.
  game.fakes.webViews.available = true;
  ASSERT_TRUE(openTab(game, TabKind::settings));
  game.tap("Info");
  game.tap("viewPP");
  ASSERT_TRUE(game.waitFor("privacyPage"));
  game.run(500ms);
  shoot("privacy");
}

TEST_P(Tour, SettingsLoggedInInGerman) {
  GameDriver& game = start({.resources = testEdition("translated")});
  startSavedGame(game, {.seatsFilled = 12});
  game.context().phrases.setLanguage(Language::de);
  LoginState& login = game.login();
  // The account is filled in directly, with no server involved. It must be done before the tab
  // opens, so that the page is built for a logged-in player.
  login.account.hasLoggedIn = true;
  login.account.userType = UserType::facebook;
  login.account.linkedSocials = {{.network = UserType::gameservices}};
  ASSERT_TRUE(openTab(game, TabKind::settings));
  shoot("settings-logged-in");
  SettingsScreen& page = game.modules().screens->settingsScreen;
  const auto items = page.getButtons();
  const auto logOut = std::ranges::find(items, "logOutGameNetwork", &DisplayObject::name);
  // Without this check a missing button would give the end position, and the distance below would
  // be a full list's length. A button at index 4 scrolls by 5.
  ASSERT_NE(logOut, items.end());
  page.scrollInDirection(ScrollDirection::up, static_cast<int>(logOut - items.begin()) + 1, {});
  ASSERT_TRUE(game.waitFor("logOutGameNetwork"));
  shoot("settings-log-out");
}

TEST_P(Tour, InformationOfAPictureEditionInADebugBuild) {
  GameDriver& game = start(pictureEdition(
      {.settings = Json::object({{"isDebug", true},
                                 {"pictureSupplierURL", "https://pictures.example"},
                                 {"pictureSupplierEmail", "post@pictures.example"}})}));
  // startDriver turns drawing on only when a screenshot folder is set; this case has it on in
  // plain runs too.
  game.enableDrawing();
  startSavedGame(game, {.seatsFilled = 12});
  ASSERT_TRUE(openTab(game, TabKind::settings));
  game.modules().screens->settingsScreen.getSubTabButtons().back()->firePress();
  game.run(500ms);
  shoot("info-supplier");
}

TEST_P(Tour, RatingPrompt) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 12});
  game.modules().screens->rateGamePopup.open();
  ASSERT_TRUE(game.waitFor("feedback"));
  game.run(500ms);
  shoot("rating");
}

TEST_P(Tour, PromoCode) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 12});
  ASSERT_TRUE(openTab(game, TabKind::settings));
  game.modules().screens->redeemPopUp->open();
  ASSERT_TRUE(game.waitFor("promoCode"));
  game.run(500ms);
  shoot("promo-code");
  game.tap("promoCode");
  game.type("SPRING24");
  game.run(200ms);
  shoot("promo-code-typed");
}

TEST_P(Tour, AskAFriend) {
  GameDriver& game = start();
  game.enableDrawing();
  startSavedGame(game, {.seatsFilled = 12});
  if (isTelevision()) {
    // No question offers this hint there, so the pop-up is given a picture of the venue.
    const Capture capture = game->stage.captureScreen();
    // The picture takes the size and centre of the captured area, so it covers just what was
    // captured.
    game.modules().screens->sharePopup.open(
        {.picture = game->stage.root().add<Image>({.texture = capture.texture,
                                                   .size = capture.bounds.size(),
                                                   .position = capture.bounds.center()})});
    game.run(1s);
    EXPECT_TRUE(pointsAt(game, "share"));
    return shoot("ask-a-friend");
  }
  ASSERT_TRUE(openAskAFriend(game, 13));
  shoot("ask-a-friend");
  game.turn();
  game.run(1s);
  shoot("ask-a-friend-turned");

  // The disk would not take the still.
  game.press("back");
  // Refuses every operation on hintcapture.jpg but its removal, and lets all other files through.
  // It is set after the earlier pictures, which need the still.
  game->files.permit = [](const FileOperation& operation) {
    return operation.name != "hintcapture.jpg" || operation.kind == FileOperation::Kind::remove;
  };
  ASSERT_TRUE(tapHint(game, Hint::askFriend));
  game.run(1200ms);
  game.tap("share");
  ASSERT_TRUE(game.waitFor("OK"));
  shoot("ask-a-friend-not-saved");
}

}  // namespace
}  // namespace vantoro
