#include <gmock/gmock.h>

#include "ads/ads.hpp"
#include "server/client/pushRegistration.hpp"
#include "server/server.hpp"
#include "support/gameServerStandIn.hpp"
#include "support/progressStandIn.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

using Kind = GameServerFault::Kind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* socialToken = "social-token-123";

struct RecordedAccounts : GoogleAnalytics {
  void logEvent(const AnalyticsEvent& event) override {
    // Other categories are dropped, so that a test can compare the whole list of labels exactly.
    if (event.category == "Accounts") labels.push_back(event.label);
  }
  std::vector<std::string> labels;
};

struct RecordedDesk : SupportDesk {
  void setUser(std::string_view userId) override { users.emplace_back(userId); }
  std::vector<std::string> users;
};

/// A player who has just logged in through the social network, whom the server does not know yet.
struct Registration : testing::Test {
  Registration() {
    LoginState& login = game.login();
    login.account.userType = UserType::facebook;
    login.social.facebookID = "fb-new";
    login.social.token_for_business = "tfb-1";
    login.social.facebookToken = socialToken;
    game.modules().ads.googleAnalytics = std::make_unique<RecordedAccounts>();
    game.modules().ads.supportDesk = std::make_unique<RecordedDesk>();
    // The client gets a pointer to a member declared last; it is already constructed when this
    // body runs.
    client().followPush(&push);
  }

  RemoteConnect& client() { return *game.modules().server.remoteConnect; }
  const RecordedAccounts& analytics() {
    // The cast is unchecked and holds because the constructor put this type there.
    return static_cast<const RecordedAccounts&>(*game.modules().ads.googleAnalytics);
  }
  const RecordedDesk& desk() {
    return static_cast<const RecordedDesk&>(*game.modules().ads.supportDesk);
  }

  /// Registers, and returns how the answer ended.
  bool registerPlayer() {
    // Empty means no answer yet, which a plain bool could not tell from a refusal.
    std::optional<bool> ended;
    client().createPlayer(
        [&](std::optional<CheckedInPlayer> player) { ended = player.has_value(); });
    EXPECT_TRUE(game.runUntil([&] { return ended.has_value(); }, 10s));
    // Calls that follow the answer, such as createPushEndpoint, get a second to reach the server
    // before a test counts them.
    game.run(1s);
    return ended.value_or(false);
  }

  // Declared before the game, which is built from its settings, and so destroyed after it.
  GameServerStandIn server;
  GameServerProgress progress{server};
  ReadyGame game{{}, {.settings = server.settings()}};
  PushRegistration push{.gamethrivePlayerID = "push-player", .gamethrivePushToken = "push-token"};
};

TEST_F(Registration, ANewAccountIsCountedRegisteredForNoticesAndNamedToTheSupportDesk) {
  ASSERT_TRUE(registerPlayer());
  const LoginState::Account& account = game.context().login.account;
  ASSERT_EQ(account.userID, "1000");
  EXPECT_TRUE(account.hasLoggedIn);

  const auto calls = server.calls("createPlayer");
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_EQ(calls[0].clear.at("token"), socialToken) << "In clear until the server knows them.";
  EXPECT_EQ(calls[0].package["token_for_business"].stringOr(), "tfb-1");
  EXPECT_THAT(analytics().labels, ElementsAre("Create Account: Facebook"));
  EXPECT_THAT(desk().users, ElementsAre("1000"));
  const auto endpoints = server.calls("createPushEndpoint");
  ASSERT_EQ(endpoints.size(), 1U) << "Once, though the answer says twice that the player is new.";
  EXPECT_EQ(Json::parseOrNull(endpoints[0].clear.at("params"))["playerid"].stringOr(), "1000");

  // On another run the account is known: nothing is counted, and the token goes enciphered.
  game.login().account.hasLoggedIn = false;
  // With the flag cleared this counts as a connection. It sets the flag again, so the third
  // registration below adds no label.
  ASSERT_TRUE(registerPlayer());
  EXPECT_EQ(server.calls("createPlayer").back().clear.at("token"), "none");
  EXPECT_EQ(server.calls("createPlayer").back().package["token_hidden"].stringOr(), socialToken);
  EXPECT_THAT(analytics().labels,
              ElementsAre("Create Account: Facebook", "Connect Account: Facebook"));
  ASSERT_TRUE(registerPlayer());
  EXPECT_EQ(analytics().labels.size(), 2U) << "A player logged in already connects nothing.";
  EXPECT_EQ(server.calls("createPushEndpoint").size(), 2U);
}

TEST_F(Registration, AnAnswerThatSetsTheGameUpHasTheFriendsTold) {
  // The id, salt and device count have shapes that the client accepts, which leaves justSetupGame
  // as the cause of the changed flag.
  server.handle("createPlayer", [](const GameServerCall&, GameServerData&) {
    return Json::object(
        {{"id", "41"}, {"salt", "pepper"}, {"device_count", "1"}, {"justSetupGame", 1}});
  });
  EXPECT_FALSE(game.context().login.account.notifyFriends);
  ASSERT_TRUE(registerPlayer());
  EXPECT_TRUE(game.context().login.account.notifyFriends);
}

TEST_F(Registration, AnAnswerThatMakesNoSenseIsReportedWithoutTheSecrets) {
  for (const GameServerFault fault : {GameServerFault{Kind::garbage}, {Kind::wrongTypes}}) {
    server.misbehave("createPlayer", fault);
    EXPECT_FALSE(registerPlayer());
  }
  // Other failures are the network's, which the server hears nothing of.
  server.misbehave("createPlayer", {Kind::httpError, 503});
  EXPECT_FALSE(registerPlayer());

  const auto reports = progress.data().errorReports;
  ASSERT_EQ(reports.size(), 2U);
  for (const Json& report : reports) {
    EXPECT_EQ(report["methodTarget"].stringOr(), "createPlayer");
    EXPECT_EQ(report["error"].stringOr(), "[RC] NETWROK ERROR bad data");
    // The log is JSON held as text inside the report, so it is parsed a second time.
    const Json sent = Json::parseOrNull(report["sentLog"].stringOr());
    EXPECT_EQ(sent["timeout"].intOr(0), 6);
    EXPECT_THAT(sent["body"].stringOr(), HasSubstr("realm=facebook"));
    // The whole report is searched, not one field. The token has no character that JSON would
    // escape, so a match cannot be missed.
    EXPECT_THAT(report.dump(), Not(HasSubstr(socialToken)));
  }
  // The reports keep the order of the loop, so index 1 is the answer with the wrong types.
  EXPECT_THAT(reports[1]["receivedLog"].stringOr(), HasSubstr("id")) << "The answer as it read.";
  EXPECT_TRUE(analytics().labels.empty());
}

TEST_F(Registration, AnAnswerRefusedForItsDeviceCountIsReportedWithoutTheSaltThatItGave) {
  server.handle("createPlayer", [](const GameServerCall&, GameServerData&) {
    // Only the device count has a wrong shape, a list, so the refused answer still holds a usable
    // salt that could leak.
    return Json::object(
        {{"id", "41"}, {"salt", "pepper-from-server"}, {"device_count", Json::array({1})}});
  });
  EXPECT_FALSE(registerPlayer());
  const auto reports = progress.data().errorReports;
  ASSERT_EQ(reports.size(), 1U);
  EXPECT_THAT(reports[0]["receivedLog"].stringOr(), HasSubstr(R"("device_count":[1])"));
  EXPECT_THAT(reports[0].dump(), Not(HasSubstr("pepper-from-server")));
}

}  // namespace
}  // namespace vantoro
