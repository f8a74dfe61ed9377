#include <gmock/gmock.h>

#include <optional>

#include "platform/core/clock.hpp"
#include "platform/desktop/desktopSocialNetwork.hpp"
#include "platform/net/http.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "server/server.hpp"
#include "server/social/socialLogin.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/spinner.hpp"
#include "support/savedGame.hpp"
#include "support/socialGraphStandIn.hpp"

namespace vantoro {
namespace {

using testing::HasSubstr;

/// Two friends on the graph, and a game in the venue that can reach it.
struct SocialLogIn {
  explicit SocialLogIn(std::string device, Seconds codeLife = 600s)
      : game({}, {.device = std::move(device),
                  .settings = graph.settings(),
                  .addServices = [](Platform& platform) {
                    platform.services.social = makeDesktopSocialNetwork(platform);
                  }}) {
    graph.addPerson({.id = "1001", .name = "Ada Quill"});
    // Cai goes in before Bram, so a list left in the order of adding would read 1003,1002 and fail
    // the tests that expect 1002,1003.
    graph.addPerson({.id = "1003", .name = "Cai Brook", .friends = {"1001"}});
    graph.addPerson({.id = "1002", .name = "Bram Fenn", .friends = {"1001"}});
    // The default life of 600 s outlasts the waits in these tests; the expiry test passes 20 s so
    // that a run of 30 s goes past it.
    graph.setCodeLife(codeLife, 5s);
  }

  const SocialLogin& social() const { return game.modules().server.remoteConnect->socialLogin(); }
  const LoginState& login() const { return game.context().login; }
  // Needs the cancel button as well as the popup, so a test may tap "cancel" straight after
  // askForCode.
  bool showsCode() const { return social().codePopup().isShowing() && game.find("cancel"); }

  /// A social player registered with the game server, who has a game network's account there too.
  LoginState& logInWithAGameNetworkBeside() {
    // The two linked accounts have different player numbers, so a hand-over shows in userID: 30
    // while the social account is in use, 31 once the game network's has taken over. The reference
    // is to the game's own state and shows later changes.
    LoginState& login = game.login();
    login.account.hasLoggedIn = true;
    login.account.userType = UserType::facebook;
    login.account.userID = "30";
    login.account.linkedSocials = {{.network = UserType::facebook, .id = "1001", .playerID = "30"},
                                   {.network = UserType::gamecenter, .id = "gc", .playerID = "31"}};
    return login;
  }

  /// Asks for a log-in and waits for the code to show.
  void askForCode() {
    game.modules().server.remoteConnect->logInToFacebook(false);
    // A failed ASSERT returns from this helper alone; the test that called it runs on.
    ASSERT_TRUE(game.runUntil([&] { return showsCode(); }, 5s));
    EXPECT_EQ(social().codePopup().userCode(), graph.lastUserCode());
  }

  // Declared before the game because members are built in this order, and the game's initializer
  // calls graph.settings().
  SocialGraphStandIn graph;
  ReadyGame game;
};

TEST(SocialLogin, ACodeEnteredElsewhereLogsInAndReadsTheProfileAndFriends) {
  for (const char* device : {"tv", "tablet"}) {
    SocialLogIn test(device);
    test.askForCode();
    if (test.game.context().screen.isTV) {
      EXPECT_FALSE(test.game.find("openPage")) << "The television's cursor has cancel alone.";
    }
    test.game.run(11s);
    EXPECT_TRUE(test.login().social.facebookToken.empty()) << device;
    ASSERT_TRUE(test.graph.approve(*test.graph.lastUserCode(), "1001"));
    // The friends are the signal waited for: the checks below count on the profile and the
    // business token being in by then.
    ASSERT_TRUE(test.game.runUntil([&] { return !test.login().social.friendStr.empty(); }, 10s))
        << device;

    const LoginState& login = test.login();
    EXPECT_EQ(login.social.facebookID, "1001");
    EXPECT_EQ(login.social.facebookName, "Ada Quill");
    EXPECT_EQ(login.social.firstName, "Ada");
    EXPECT_EQ(login.social.friendStr, "1002,1003") << "Sorted by name.";
    EXPECT_EQ(login.account.userType, UserType::facebook);
    EXPECT_FALSE(login.social.token_for_business.empty());
    // The expiry is in epoch seconds, whatever the zone.
    const EpochTime now = test.game->clock.now();
    ASSERT_TRUE(login.social.facebookExpiration);
    EXPECT_GT(*login.social.facebookExpiration, now + 24h * 59);
    EXPECT_EQ(test.social().command(), SocialCommand::idle);
    // The command is idle before the popup has gone, so its leaving gets up to 2 s of its own.
    EXPECT_TRUE(test.game.runUntil([&] { return !test.social().codePopup().isShowing(); }, 2s));
    EXPECT_THAT(test.game.logLines,
                testing::Not(testing::Contains(HasSubstr(login.social.facebookToken))));
  }
}

TEST(SocialLogin, ACodeNeverEnteredIsAskedAboutUntilItExpiresAndStaysOnShow) {
  SocialLogIn test("tv", 20s);
  test.askForCode();
  test.game.run(30s);
  // The run is 10 s longer than the code's life, so the count also shows that the asking stopped:
  // three questions are all there were.
  EXPECT_EQ(test.graph.requests("device/login_status").size(), 3u);
  EXPECT_TRUE(test.login().social.facebookToken.empty());
  EXPECT_TRUE(test.showsCode()) << "Until the player cancels it.";
  EXPECT_FALSE(test.game.context().spinner.isActive());

  test.game.tap("cancel");
  // The dim and the turning wheel stop as the panel starts to leave.
  EXPECT_FALSE(test.game.find("backdrop"));
  const auto wheel = test.game.find("spinner_wheel_256");
  ASSERT_TRUE(wheel);
  // Copied before the step, since the wheel is still in the tree while the panel leaves and its
  // rotation would change if it went on turning.
  const double turned = wheel->rotation;
  test.game.step();
  EXPECT_EQ(wheel->rotation, turned);
  EXPECT_TRUE(test.game.runUntil([&] { return !test.social().codePopup().isShowing(); }, 2s));
}

TEST(SocialLogin, ATokenThatTheGraphRefusesIsForgottenAndANewCodeShown) {
  SocialLogIn test("tv");
  const std::string stale = test.graph.issueToken("1001");
  test.graph.revokeTokens();
  test.game.login().social.facebookToken = stale;
  // An expiry a day ahead makes the stored token look usable, so it takes the graph's refusal to
  // have it dropped.
  test.game.login().social.facebookExpiration = test.game->clock.now() + 24h;
  test.askForCode();
  EXPECT_EQ(test.graph.requests("me").size(), 1u) << "The stored token was tried first.";
  EXPECT_NE(test.login().social.facebookToken, stale);
}

TEST(SocialLogin, AStoredTokenStartsEveryChainAtTheProfile) {
  SocialLogIn test("tv");
  test.game.login().social.facebookToken = test.graph.issueToken("1001");
  test.game.login().social.facebookExpiration = test.game->clock.now() + 24h;
  // Empty until the callback comes, which keeps "not answered yet" apart from an answer of false.
  std::optional<bool> refreshed;
  test.game.modules().server.remoteConnect->getLatestFacebookFriends(
      [&](bool isDone) { refreshed = isDone; });
  ASSERT_TRUE(test.game.runUntil([&] { return refreshed.has_value(); }, 10s));
  EXPECT_TRUE(*refreshed);
  EXPECT_EQ(test.graph.requests("device/login").size(), 0u) << "No code is asked for.";
  EXPECT_EQ(test.login().social.facebookID, "1001") << "The profile was read first.";
  EXPECT_EQ(test.login().social.friendStr, "1002,1003");
}

TEST(SocialLogin, AnEndedLogInsWaitLeavesALaterSpinnerAlone) {
  SocialLogIn test("tv");
  test.game.login().social.facebookToken = test.graph.issueToken("1001");
  test.game.login().social.facebookExpiration = test.game->clock.now() + 24h;
  std::optional<bool> checked;
  test.game.modules().server.remoteConnect->getPlayerInfo([&](bool isRead) { checked = isRead; },
                                                          /*silent=*/true);
  ASSERT_TRUE(test.game.runUntil([&] { return checked.has_value(); }, 10s));
  EXPECT_TRUE(*checked);
  Spinner& spinner = test.game.context().spinner;
  spinner.show();
  // Gives a wait left over from the check-in time to run out; if it did, it would take down the
  // spinner shown here, which has nothing to do with it.
  test.game.run(20s);
  EXPECT_TRUE(spinner.isActive()) << "The check-in's wait ended with it.";
}

TEST(SocialLogin, ACancelledLogInHandsTheAccountBackToARegisteredGameNetwork) {
  SocialLogIn test("tablet");
  LoginState& login = test.logInWithAGameNetworkBeside();
  test.askForCode();
  test.game.tap("cancel");
  ASSERT_TRUE(test.game.runUntil([&] { return !test.game.alertText().empty(); }, 2s));
  EXPECT_THAT(test.game.alertText(), HasSubstr(test.game.context().phrases("fbLoginCanc")));
  // From facebook and player 30 to the second linked account, gamecenter and player 31.
  EXPECT_EQ(login.account.userType, UserType::gamecenter);
  EXPECT_EQ(login.account.userID, "31") << "The requests go as the game network's player.";
  EXPECT_EQ(test.social().command(), SocialCommand::idle);
}

TEST(SocialLogin, ThePlugInsFirstLogInLeavesTheFriendsAskedAndTheFirstCheckInGrantsThem) {
  SocialLogIn test("tablet");
  test.askForCode();
  ASSERT_TRUE(test.graph.approve(*test.graph.lastUserCode(), "1001"));
  ASSERT_TRUE(test.game.runUntil([&] { return !test.login().social.friendStr.empty(); }, 10s));
  // The log-in has read the friends by now, yet the permission is not marked as granted; the
  // check-in below does that.
  EXPECT_FALSE(test.login().social.facebookUserFriends.granted);

  LoginState& login = test.game.login();
  login.account.hasLoggedIn = true;
  std::optional<bool> checked;
  test.game.modules().server.remoteConnect->getPlayerInfo([&](bool isRead) { checked = isRead; },
                                                          /*silent=*/true);
  ASSERT_TRUE(test.game.runUntil([&] { return checked.has_value(); }, 10s));
  EXPECT_TRUE(*checked);
  EXPECT_TRUE(login.social.facebookUserFriends.granted);
  EXPECT_FALSE(login.social.facebookUserFriends.refused);

  // A player logged in already who logs in again has the profile read, and nothing after it.
  const std::size_t businessReads = test.graph.requests("me/ids_for_business").size();
  const std::size_t profileReads = test.graph.requests("me").size();
  test.game.modules().server.remoteConnect->logInToFacebook(false);
  ASSERT_TRUE(
      test.game.runUntil([&] { return test.graph.requests("me").size() > profileReads; }, 5s));
  // Time for a further step to send its request. Without it the unchanged count of business reads
  // would prove nothing, as the profile has only just been asked for.
  test.game.run(2s);
  EXPECT_EQ(test.graph.requests("me/ids_for_business").size(), businessReads);
  EXPECT_EQ(test.social().command(), SocialCommand::idle);
  EXPECT_FALSE(test.game.context().spinner.isActive());
}

TEST(SocialLogin, ACheckInAsksAPlugInPlayerToLogInForNothingButThePlayersOwnRequestMay) {
  SocialLogIn test("tablet");
  LoginState& login = test.logInWithAGameNetworkBeside();
  login.social.facebookID = "1001";
  login.social.facebookToken = test.graph.issueToken("1001");
  login.social.facebookExpiration = test.game->clock.now() + 24h;
  // Revoked after it was stored with a day left, so the check-in starts with a token that looks
  // good and fails at the graph.
  test.graph.revokeTokens();

  RemoteConnect& client = *test.game.modules().server.remoteConnect;
  std::optional<bool> checked;
  client.getPlayerInfo([&](bool isRead) { checked = isRead; }, /*silent=*/true);
  ASSERT_TRUE(test.game.runUntil([&] { return checked.has_value(); }, 5s));
  EXPECT_FALSE(*checked);
  EXPECT_FALSE(test.social().codePopup().isShowing());
  EXPECT_EQ(test.game.alertText(), "");
  EXPECT_EQ(login.account.userType, UserType::gamecenter) << "Handed back, as a failed step is.";
  EXPECT_EQ(login.account.userID, "31");

  // The player's own request, made after the failed check-in, does bring up a code.
  client.getPlayerPermissions({}, "email", /*askFirst=*/false);
  EXPECT_TRUE(test.game.runUntil([&] { return test.showsCode(); }, 5s));
}

TEST(SocialLogin, WithoutTheNetworksSettingsTheLogInSaysItCannotBeReached) {
  for (const char* device : {"tv", "tablet"}) {
    ReadyGame game({}, {.device = device, .addServices = [](Platform& platform) {
                          platform.services.social = makeDesktopSocialNetwork(platform);
                        }});
    game.modules().server.remoteConnect->logInToFacebook(false);
    // Checked without running the game in between: the log-in gives up within the call itself,
    // with no request left waiting and the alert already up.
    EXPECT_EQ(game->http.pendingCount(), 0) << device;
    EXPECT_THAT(game.alertText(), HasSubstr(game.context().phrases("fbUnreachable"))) << device;
  }
}

}  // namespace
}  // namespace vantoro
