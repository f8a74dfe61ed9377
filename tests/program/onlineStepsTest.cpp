// Steps of the online game beyond the first log-ins: a second device of the same player whose save
// has gone its own way, each choice between the saves, a promo code, a log-out and a log-in again.
// After each step the test looks at what the player sees and at what the servers hold.

#include <gmock/gmock.h>

#include <algorithm>

#include "app/modules/modules.hpp"
#include "player/player.hpp"
#include "progression/progression.hpp"
#include "progression/strip/buttonStrip.hpp"
#include "screens/screens.hpp"
#include "server/server.hpp"
#include "server/socialLogin.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/loginState.hpp"
#include "support/onlineWorld.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/screensDriver.hpp"
#include "support/venueDriver.hpp"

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

// Ada has two seats on her tablet and the server; her phone, before it logs in, has three others.
// The log-in asks which save to keep, and the phone and the server then hold what she chose.
TEST(OnlineSteps, ASecondDeviceWithADivergingSaveKeepsWhatThePlayerChooses) {
  for (const SaveChoice& choice : {SaveChoice{"this device's save", 1, 3},
                                   {"the server's save", 2, 2},
                                   {"both merged", 3, 5}}) {
    SCOPED_TRACE(choice.name);
    OnlineWorld world;
    GameDriver tablet(world.options("tablet"));
    ASSERT_TRUE(passWelcome(tablet, false));
    ASSERT_TRUE(logInFromTheStrip(tablet, world.servers.graph, adaID));
    ASSERT_TRUE(answerSeats(tablet, {1, 2}));
    ASSERT_TRUE(comeBack(tablet, 1h));
    ASSERT_EQ(world.seatsFilledOnServer(adaID), 2);

    GameDriver phone(world.options("phone"));
    ASSERT_TRUE(passWelcome(phone, false));
    ASSERT_TRUE(answerSeats(phone, {3, 4, 5}));
    ASSERT_TRUE(phone.runUntil(
        [&] { return bool(phone.modules().progression->strip.getButton(StripButtonType::login)); },
        10s));
    phone.modules().progression->strip.getButton(StripButtonType::login)->firePress();
    ASSERT_TRUE(phone.runUntil([&] { return socialOf(phone).codePopup().isShowing(); }, 5s));
    ASSERT_TRUE(world.servers.graph.approve(socialOf(phone).codePopup().userCode(), adaID));
    ASSERT_TRUE(phone.runUntil([&] { return !phone.alertText().empty(); }, 20s))
        << phone.describe();
    EXPECT_THAT(phone.alertText(), testing::HasSubstr(phone.context().phrases("mergeWithCloud1")));
    phone.answerAlert(choice.button);
    const LoginState& login = loginOf(phone);
    ASSERT_TRUE(phone.runUntil(
        [&] {
          return login.account.hasLoggedIn && login.account.checkedInServer &&
                 socialOf(phone).command() == SocialCommand::idle;
        },
        30s))
        << phone.describe();
    phone.run(5s);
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

}  // namespace
}  // namespace vantoro
