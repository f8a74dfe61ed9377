/*
 * Signs a player in through the game network on a test phone and checks what the game server and
 * the device's login state hold afterwards. A test calls start() first, which makes a server and a
 * game pointed at it, then seeds that server or makes it misbehave, and logs in last. The log-in
 * goes either through the shell or straight to gamenetworkLogin() with a callback. The game has to
 * be run for a while before the outcome can be read.
 */
#include <gmock/gmock.h>

#include "player/shell.hpp"
#include "server/server.hpp"
#include "server/sync/answerCodes.hpp"
#include "shared/widgets/spinner.hpp"
#include "support/gameServerSaves.hpp"
#include "support/gameServerStandIn.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

using Kind = GameServerFault::Kind;

constexpr const char* networkID = "gp-9";

/// A phone with Google's game network, which signs Ada in once it is there, and a game server of
/// its own.
struct GameNetworkSignIn : testing::Test {
  // Replaces both the server and the game, so nothing seeded or recorded in one pass of a loop
  // reaches the next. References taken from an earlier game are dangling after this.
  ReadyGame& start(SavedGame save = {.seatsFilled = 12}) {
    // The old game goes before its server does, because it was built with that server's settings.
    game.reset();
    server.emplace();
    game.emplace(save, TestOptions{.device = "phone", .settings = server->settings()});
    game->fakes.playGames.player = {networkID, "Ada"};
    return *game;
  }

  /// The server knows Ada with a save of her own, in which seat 20 is answered right too.
  void seedServersSave(int version) {
    // Needs start() first. The device's own answers are the starting point and seat 20 is set
    // apart, so prevA[20] later tells which of the two saves is in force.
    Json codes = Json::array();
    for (const AnswerMarks& marks : game->player().prevA) codes.append(answerCode(marks));
    Json answers = Json::array();
    // Seats count from 1, so the loop includes codes.size() itself. An entry that is no integer
    // falls back to 5.
    for (int seat = 1; seat <= codes.size(); ++seat) {
      answers.append(seat == 20 ? 4 : codes.item(seat).intOr(5));
    }
    server->seed(Json::object(
        {{"players",
          Json::array({Json::object(
              {{"id", "17"},
               {"salt", "pepper-and-salt"},
               {"networkID", networkID},
               {"save", Json::object({{"answers", answers}, {"lockTimes", Json::object()}})},
               {"saveVersion", version}})})}}));
  }

  // The network becomes available only here, which lets a test seed the server between start() and
  // the sign-in.
  void signIn() {
    game->fakes.playGames.available = true;
    game->modules().shell.openGPGS(/*isUserInitiated=*/true);
  }

  // Looks the state up through the current game at each call, so it stays valid after start() has
  // built another.
  const LoginState& login() const { return game->context().login; }

  // Declared before the game and therefore destroyed after it, the same order that start() keeps.
  std::optional<GameServerStandIn> server;
  std::optional<ReadyGame> game;
};

TEST_F(GameNetworkSignIn, RegistersTheAccountAndSettlesTheSaveChoice) {
  struct Case {
    const char* name;
    bool serverHasSave;
    int button;  ///< Of the choice; 0 for none asked.
    bool takesServersAnswers;
    int version;  ///< Agreed afterwards.
  };
  // The seeded save has version 7. Keeping the device's save sends it up as version 8, taking the
  // server's leaves the version at 7, and an account that the server has just made ends at 1.
  for (const Case& c : {Case{"new to the server", false, 0, false, 1},
                        {"keeps the device's save", true, 1, false, 8},
                        {"takes the server's", true, 2, true, 7}}) {
    SCOPED_TRACE(c.name);
    ReadyGame& phone = start();
    if (c.serverHasSave) seedServersSave(7);
    signIn();
    if (c.button > 0) {
      const bool asked = phone.runUntil([&] { return !phone.alertText().empty(); }, 5s);
      ASSERT_TRUE(asked);
      EXPECT_FALSE(login().account.checkedInServer) << "Not before the choice.";
      phone.answerAlert(c.button);
    }
    // Leaves time for what follows the answer, or for the whole registration where nothing is
    // asked.
    phone.run(4s);

    const LoginState::Account& account = login().account;
    EXPECT_EQ(phone.alertText(), "");
    EXPECT_TRUE(account.checkedInServer);
    EXPECT_TRUE(account.hasLoggedIn);
    EXPECT_TRUE(account.authenticated);
    EXPECT_EQ(account.userType, UserType::gameservices);
    // A networkID that the server knows brings back the seeded player's 17, while a new one gets
    // an id from the server.
    EXPECT_EQ(account.userID, c.serverHasSave ? "17" : "1000");
    ASSERT_EQ(account.linkedSocials.size(), 1U);
    EXPECT_EQ(account.linkedSocials[0].playerID, account.userID);
    EXPECT_EQ(account.serverSaveVersion, c.version);
    EXPECT_EQ(phone.player().prevA[20].isRight(), c.takesServersAnswers);
    // Settling the choice must not register the player a second time.
    ASSERT_EQ(server->calls("createPlayer").size(), 1U);
    EXPECT_EQ(server->calls("createPlayer")[0].field("facebook_id"), networkID);
    if (c.button == 1) {
      EXPECT_EQ(server->data().players.at("17").saveVersion, 8) << "The device's save went up.";
    }
  }
}

TEST_F(GameNetworkSignIn, AFinishedLogInsWaitLeavesALaterSpinnerAlone) {
  for (const bool serverHasSave : {false, true}) {
    SCOPED_TRACE(serverHasSave ? "the device's save kept" : "new to the server");
    ReadyGame& phone = start();
    if (serverHasSave) seedServersSave(7);
    signIn();
    if (serverHasSave) {
      ASSERT_TRUE(phone.runUntil([&] { return !phone.alertText().empty(); }, 5s));
      phone.answerAlert(1);
    }
    ASSERT_TRUE(phone.runUntil([&] { return login().account.checkedInServer; }, 5s));
    phone.run(1s);
    Spinner& spinner = phone.context().spinner;
    spinner.show();
    // Long enough for a timeout left over from the log-in to fire. The spinner belongs to the
    // context and not to the log-in, so such a timeout would hide one that was shown for another
    // reason.
    phone.run(20s);
    EXPECT_TRUE(spinner.isActive()) << "The log-in's wait ended with it.";
  }
}

TEST_F(GameNetworkSignIn, TheFirstLogInOfAnInstallTakesTheServersSaveUnaskedAndHearsOnce) {
  ReadyGame& phone = start();
  seedServersSave(7);
  std::vector<bool> heard;
  // gamenetworkLogin() gets only the network's name and a callback, so the player's id and name
  // have to be set beforehand.
  phone.modules().server.login.nameGameNetworkPlayer(UserType::gameservices, networkID, "Ada");
  phone.modules().server.remoteConnect->gamenetworkLogin(
      "gameservices", [&](bool succeeded) { heard.push_back(succeeded); });
  phone.run(4s);

  EXPECT_EQ(phone.alertText(), "");
  EXPECT_TRUE(phone.player().prevA[20].isRight());
  EXPECT_TRUE(login().account.checkedInServer);
  // Fails on a second call of the callback too, not just on a wrong value.
  EXPECT_THAT(heard, testing::ElementsAre(true));
}

TEST_F(GameNetworkSignIn, AFailedRegistrationLeavesThePlayerAsTheyWere) {
  struct Case {
    const char* name;
    std::function<void(LoginState&)> logIn;
    UserType userType;
  };
  for (const Case& c : {Case{"anonymous", {}, UserType::none},
                        {"a social player",
                         [](LoginState& state) {
                           state.account.hasLoggedIn = true;
                           state.account.userType = UserType::facebook;
                           state.social.facebookID = "fb-1";
                         },
                         UserType::facebook}}) {
    SCOPED_TRACE(c.name);
    ReadyGame& phone = start({.seatsFilled = 12, .logIn = c.logIn});
    // Comes after start(), which would have replaced a server that was told to misbehave earlier.
    server->misbehave("createPlayer", {Kind::httpError, 503});
    std::vector<bool> heard;
    phone.modules().server.login.nameGameNetworkPlayer(UserType::gameservices, networkID, "Ada");
    phone.modules().server.remoteConnect->gamenetworkLogin(
        "gameservices", [&](bool succeeded) { heard.push_back(succeeded); });
    // Read before the game runs on: naming the player changes the type at once, and the failure
    // has to put back what was there, none or facebook.
    EXPECT_EQ(login().account.userType, UserType::gameservices) << "While it is registered.";
    phone.run(12s);

    EXPECT_THAT(heard, testing::ElementsAre(false));
    EXPECT_FALSE(login().account.checkedInServer);
    EXPECT_EQ(login().account.userType, c.userType);
  }
}

TEST_F(GameNetworkSignIn, AnAccountThatTheServerKnowsIsNotSentAgain) {
  struct Case {
    const char* name;
    std::function<void(LoginState&)> logIn;
    std::vector<bool> heard;
  };
  // The game network's player hears success without a request. For the social player whose link is
  // already registered the callback is not called at all, hence the empty list.
  for (const Case& c :
       {Case{"a game network's player", logInAsNetworkPlayer, {true}},
        {"a social player with the link registered",
         [](LoginState& state) {
           state.account.hasLoggedIn = true;
           state.account.userType = UserType::facebook;
           state.account.linkedSocials = {
               {.network = UserType::gameservices, .id = networkID, .playerID = "17"}};
         },
         {}}}) {
    SCOPED_TRACE(c.name);
    ReadyGame& phone = start({.seatsFilled = 12, .logIn = c.logIn});
    // Keeps the shell's periodic authentication from mixing its own log-ins into the count.
    phone.modules().shell.cancelPeriodicAuthentication();
    // Starting as a logged-in player may already have sent a request, so the test compares with
    // this count and not with zero.
    const std::size_t sent = server->calls("createPlayer").size();
    std::vector<bool> heard;
    phone.modules().server.remoteConnect->gamenetworkLogin(
        "gameservices", [&](bool succeeded) { heard.push_back(succeeded); });
    phone.run(2s);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(server->calls("createPlayer").size(), sent);
  }
}

}  // namespace
}  // namespace vantoro
