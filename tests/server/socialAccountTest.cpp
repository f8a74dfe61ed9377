#include <gmock/gmock.h>

#include <algorithm>

#include "app/modules/modules.hpp"
#include "platform/desktop/desktopSocialNetwork.hpp"
#include "platform/display/pixels.hpp"
#include "platform/files/diskFile.hpp"
#include "platform/files/files.hpp"
#include "platform/json/json.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "player/player.hpp"
#include "player/tables/creditData.hpp"
#include "player/tables/history.hpp"
#include "server/client/pushRegistration.hpp"
#include "server/game/progressReplies.hpp"
#include "server/server.hpp"
#include "server/social/socialLogin.hpp"
#include "shared/state/loginState.hpp"
#include "support/gameServerSaves.hpp"
#include "support/gameServerStandIn.hpp"
#include "support/progressStandIn.hpp"
#include "support/savedGame.hpp"
#include "support/screensDriver.hpp"
#include "support/socialGraphStandIn.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The graph and the game server, which share their players: Ada, who logs in; Bram, her friend,
/// who plays already; and Cai, her friend, who does not.
struct SocialWorld {
  SocialWorld() {
    const Json seed = Json::parseOrNull(R"({"players": [
      {"id": "21", "salt": "bram-salt",
       "social": {"id": "1002", "name": "Bram Fenn", "first_name": "Bram", "last_name": "Fenn"}}
    ]})");
    // Both get the same players, so the graph's person 1002 and the server's player 21 are one and
    // the same Bram.
    server.seed(seed);
    graph.seed(seed);
    graph.addPerson({.id = "1001", .name = "Ada Quill", .friends = {"1002", "1003"}});
    // Known to the graph alone, so the server cannot name Cai as a player.
    graph.addPerson({.id = "1003", .name = "Cai Brook"});
  }

  Json settings() const {
    Json settings = server.settings();
    // The game reads one set of settings, so the graph's are laid over the server's.
    settings.merge(graph.settings());
    return settings;
  }

  TestOptions options(std::string device) const {
    return {.device = std::move(device), .settings = settings(), .addServices = [](Platform& p) {
              p.services.social = makeDesktopSocialNetwork(p);
            }};
  }

  /// Ada has played on another device, where she doubled her recharge but has the smaller cap of
  /// the two.
  void seedAdasOtherDevice(const Player& device) {
    // Starting from the device's own credits keeps the two saves equal in all but these two
    // values. The callers set maxCreds300 on the device, so each save has something that the other
    // lacks.
    Json credits = writeCreditData(device.creditData);
    credits.set("maxCreds300", false).set("creditRatex2", true);
    // The networkID is what ties player 30 to Ada's account in the graph.
    server.seed(Json::object(
        {{"players",
          Json::array({Json::object({{"id", "30"},
                                     {"salt", "ada-salt"},
                                     {"networkID", "1001"},
                                     {"saveVersion", 4},
                                     {"save", Json::object({{"creditData", credits}})}})})}}));
  }

  GameServerStandIn server;
  GameServerProgress progress{server};
  SocialGraphStandIn graph;
};

const SocialLogin& socialOf(const ReadyGame& game) {
  return game.modules().server.remoteConnect->socialLogin();
}

/// Logs in as the person by the code that the game shows, and waits until the friends' pictures
/// are in. `fromIncentive` starts it as a player does, from the scores page's log-in button.
testing::AssertionResult logIn(ReadyGame& game, SocialGraphStandIn& graph,
                               std::string_view socialID, bool fromIncentive = false) {
  if (!fromIncentive) {
    game.modules().server.remoteConnect->logInToFacebook(false);
  } else if (!openTab(game, TabKind::scores) || !game.find("incentLogIn")) {
    return testing::AssertionFailure() << "No log-in on the scores page.";
  } else {
    game.find("incentLogIn")->firePress();
  }
  // The code has to be on the screen before it can be approved, and that also means the graph has
  // given one out, so lastUserCode() can be read below.
  if (!game.runUntil([&] { return socialOf(game).codePopup().isShowing(); }, 5s)) {
    return testing::AssertionFailure() << "No code was shown.";
  }
  if (!graph.approve(*graph.lastUserCode(), socialID)) {
    return testing::AssertionFailure() << "The code was not taken.";
  }
  // Two waits in turn: up to ten seconds for a logged-in player with an alert open, then up to ten
  // more for the player's own photo. The log-in fails only if both run out. Friends' pictures may
  // still be on their way at the end, so tests that need them wait for isFetching() as well.
  if (!game.runUntil(
          [&] { return game.context().login.account.hasLoggedIn && !game.alertText().empty(); },
          10s) &&
      !game.runUntil([&] { return game.context().login.social.userHasPhoto; }, 10s)) {
    return testing::AssertionFailure() << "The log-in did not end: " << game.alertText();
  }
  return testing::AssertionSuccess();
}

// Decodes the file, because one that merely exists could hold half a picture or an error page.
bool isPicture(const ReadyGame& game, const std::string& file) {
  const auto bytes = game->files.read(file);
  return bytes && !Pixels::decode(*bytes).empty();
}

TEST(SocialAccount, TheWholeChainRegistersThePlayerAndFetchesTheFriendsWhoPlayWithPictures) {
  // A tablet asks through the plug-in, from the scores page's log-in, and a television by code
  // with its own requests.
  for (const char* device : {"tablet", "tv"}) {
    SCOPED_TRACE(device);
    SocialWorld world;
    // The client keeps the pointer that it is given below, so this is declared before the game.
    const PushRegistration push{.gamethrivePlayerID = "p", .gamethrivePushToken = "t"};
    ReadyGame game({}, world.options(device));
    game.modules().server.remoteConnect->followPush(&push);
    game.login().account.notifyFriends = true;  // As a server that has just set the game up says.
    // One side is made a std::string, so that the texts are compared and not their addresses.
    ASSERT_TRUE(
        logIn(game, world.graph, "1001", /*fromIncentive=*/device == std::string("tablet")));
    ASSERT_TRUE(game.runUntil([&] { return !socialOf(game).pictures().isFetching(); }, 10s));

    const LoginState& login = game.context().login;
    EXPECT_TRUE(login.account.hasLoggedIn);
    EXPECT_TRUE(login.account.authenticated);
    EXPECT_EQ(login.account.userType, UserType::facebook);
    const auto registered = world.server.calls("createPlayer");
    ASSERT_EQ(registered.size(), 1U);
    EXPECT_EQ(registered[0].field("facebook_id"), "1001");
    // The client sends all of Ada's friends, and the server answers with those who play.
    EXPECT_EQ(world.server.calls("updateFriends").at(0).field("friendsStr"), "1002,1003");

    ASSERT_EQ(login.social.quizFriendsTable.size(), 1U) << "Cai does not play.";
    const FriendRecord& bram = login.social.quizFriendsTable[0];
    // The id is the one in the graph, which also names the picture file, while player_id is the
    // game server's.
    EXPECT_EQ(bram, (FriendRecord{.id = "1002",
                                  .player_id = "21",
                                  .name = "Bram",
                                  .lastname = "Fenn",
                                  .hasPhoto = true}));
    // This string starts with a comma, unlike the list that was sent to the server.
    EXPECT_EQ(login.social.quizFriendsStr, ",1002");
    EXPECT_EQ(login.social.numberOfFriends, 1);
    EXPECT_TRUE(login.social.userHasPhoto);
    EXPECT_TRUE(isPicture(game, "friend1001.png"));
    EXPECT_TRUE(isPicture(game, "friend1002.png"));
    // No picture is fetched for a friend who does not play.
    EXPECT_FALSE(game->files.exists("friend1003.png"));
    EXPECT_THAT(world.graph.requests("picture").at(0).path, HasSubstr("/picture"));

    EXPECT_EQ(socialOf(game).command(), SocialCommand::idle);
    EXPECT_FALSE(socialOf(game).codePopup().isShowing());
    EXPECT_FALSE(login.account.firstConnect);
    EXPECT_THAT(game.player().playerHistory,
                Contains(testing::Field(&HistoryEvent::value,
                                        "connected with 1 Vantoro Facebook friends")));
    // One friend who plays triples the value. After a log-out even three friends give 1, as the
    // log-out test checks.
    EXPECT_DOUBLE_EQ(game.player().energy.getFriendsMultiplierForValue(1), 3.0);
    // This comes from the flag set before the log-in. It is cleared afterwards, so that the
    // friends are told once.
    EXPECT_THAT(world.progress.data().pushMessages, testing::ElementsAre("installed"))
        << "The friends hear that the player has come.";
    EXPECT_FALSE(login.account.notifyFriends);
  }
}

TEST(SocialAccount, SiblingEditionsAskedAgainAtEveryLogInLetTheChainEnd) {
  SocialWorld world;
  // The built game's own catalogue is the base, so the changes below are the only difference from
  // a normal start.
  Json catalogue = Json::parseOrNull(
      readDiskFile(builtResourceDirectory() / "catalogue/catalogue.json").value_or(""));
  catalogue.set("socialCheck247", true);
  // The third entry names the edition's page in the graph: "fb555" is asked for as 555.
  catalogue.edit("Fenwarra")
      .set("logtab", Json::array({"banner_Fenwarra.png", "", "fb555", "", "", ""}));
  TestOptions options = world.options("tablet");
  options.resources["catalogue/catalogue.json"] = catalogue.dump();
  ReadyGame game({}, std::move(options));
  // Success here is the point of the test: the extra request must hand the chain on to its next
  // step.
  ASSERT_TRUE(logIn(game, world.graph, "1001"));
  // The list kept from the start, and the catalogue's once more.
  EXPECT_EQ(world.graph.requests("555").size(), 2U);
  EXPECT_EQ(world.server.calls("createPlayer").size(), 1U);
}

TEST(SocialAccount, AReturningPlayerChoosesTheSaveAndTheFriendsComeAfterIt) {
  SocialWorld world;
  ReadyGame game(
      {.seatsFilled = 4, .adjust = [](Player& player) { player.creditData.maxCreds300 = true; }},
      world.options("tablet"));
  world.seedAdasOtherDevice(game.player());

  game.modules().server.remoteConnect->logInToFacebook(false);
  ASSERT_TRUE(game.runUntil([&] { return socialOf(game).codePopup().isShowing(); }, 5s));
  ASSERT_TRUE(world.graph.approve(*world.graph.lastUserCode(), "1001"));
  // The alert is the choice between the two saves, and the log-in stands still until it is
  // answered.
  ASSERT_TRUE(game.runUntil([&] { return !game.alertText().empty(); }, 10s));
  EXPECT_TRUE(world.server.calls("updateFriends").empty()) << "The friends wait for the choice.";
  // Held back while the choice is open, and given again once it is made.
  EXPECT_FALSE(game.context().login.account.canRecheckServerData);

  game.answerAlert(2);  // The cloud's.
  ASSERT_TRUE(game.runUntil([&] { return game.context().login.social.userHasPhoto; }, 10s));
  // Doubled recharge was on the server's save alone, so it shows which one was taken.
  EXPECT_TRUE(game.player().creditData.creditRatex2);
  EXPECT_TRUE(game.context().login.account.canRecheckServerData);
  // Ada keeps the account from her other device, and no new one is made for her.
  EXPECT_EQ(game.context().login.account.userID, "30");
  EXPECT_EQ(game.context().login.social.numberOfFriends, 1);
}

TEST(SocialAccount, EachSaveChoiceOfALogInUploadsOnlyWhatTheServerLacks) {
  // The device's save always goes up, over the server's; the server's own or the merge only when
  // this is the account's first connection from the device.
  struct Case {
    int button;
    bool isFirstConnection;
    std::vector<std::string> uploads;  ///< `thisplayer` of each updatePlayer.
  };
  // Button 1 keeps the device's save, 2 takes the server's and 3 merges them. On a first
  // connection the last two still send one update, whose thisplayer is empty; only the device's
  // save is marked to overwrite.
  for (const Case& c : {Case{1, false, {"overwrite"}}, Case{2, false, {}}, Case{3, false, {}},
                        Case{2, true, {""}}, Case{3, true, {""}}}) {
    SCOPED_TRACE(testing::Message() << "button " << c.button << ", first " << c.isFirstConnection);
    SocialWorld world;
    ReadyGame game(
        {.seatsFilled = 4, .adjust = [](Player& player) { player.creditData.maxCreds300 = true; }},
        world.options("tablet"));
    world.seedAdasOtherDevice(game.player());
    // A link to the same account, already registered as player 30, is what makes this not the
    // first connection.
    if (!c.isFirstConnection) {
      game.login().account.linkedSocials = {
          {.network = UserType::facebook, .id = "1001", .name = "Ada Quill", .playerID = "30"}};
    }
    game.modules().server.remoteConnect->logInToFacebook(false);
    ASSERT_TRUE(game.runUntil([&] { return socialOf(game).codePopup().isShowing(); }, 5s));
    ASSERT_TRUE(world.graph.approve(*world.graph.lastUserCode(), "1001"));
    ASSERT_TRUE(game.runUntil([&] { return !game.alertText().empty(); }, 10s));
    game.answerAlert(c.button);
    // The player's photo comes after the friends, so by now the updates that belong to the choice
    // have been sent.
    ASSERT_TRUE(game.runUntil([&] { return game.context().login.social.userHasPhoto; }, 15s));

    // What the choice sends comes before the friends are refreshed; a recharge may send more later.
    std::vector<std::string> uploads;
    // The calls are in the order of their arrival, so stopping at the first updateFriends leaves
    // out any later upload.
    for (const auto& call : world.server.calls()) {
      if (call.method == "updateFriends") break;
      if (call.method == "updatePlayer") uploads.push_back(call.field("thisplayer"));
    }
    EXPECT_EQ(uploads, c.uploads);
  }
}

TEST(SocialAccount, TheServersListOfFriendsKeepsEachFriendWithPlainIdsAndNames) {
  // The result has two layers. The outer one is empty when the lists cannot be read together,
  // which is what the broken answers below check.
  const auto read = [](std::string_view text) { return readQuizFriends(Json::parseOrNull(text)); };
  // Ids may come as numbers or as texts and end up as texts, so 1003 becomes "1003". Empty names
  // are allowed, and that friend stays in the list.
  const auto friends =
      read(R"({"quiz_friends": ["1002", 1003], "quiz_friends_player_id": [21, "22"],
               "quiz_friends_firstname": ["Bram", ""], "quiz_friends_lastname": ["Fenn", ""]})");
  ASSERT_TRUE(friends && *friends);
  EXPECT_EQ(**friends, (std::vector<FriendRecord>{
                           {.id = "1002", .player_id = "21", .name = "Bram", .lastname = "Fenn"},
                           {.id = "1003", .player_id = "22"}}));
  // Lists that do not line up are no list of friends.
  for (const char* broken : {
           R"({"quiz_friends": ["1002"], "quiz_friends_player_id": [],
               "quiz_friends_firstname": ["A"], "quiz_friends_lastname": ["B"]})",
           R"({"quiz_friends": ["1002"], "quiz_friends_player_id": ["21"],
               "quiz_friends_firstname": ["A"], "quiz_friends_lastname": "Fenn"})",
           R"({"quiz_friends": "1002", "quiz_friends_player_id": "21",
               "quiz_friends_firstname": "A", "quiz_friends_lastname": "B"})",
       }) {
    // In turn: a list shorter than the others, a text in place of one list, and texts in place of
    // all four. One bad list spoils the whole answer, since entries are matched by their position.
    EXPECT_FALSE(read(broken)) << broken;
  }
  // A friend with an id that is no plain name, or names that are no texts, is left out alone.
  const auto some = read(R"({"quiz_friends": ["../1003", {"id": "1004"}, "1005", "1006", "1007"],
      "quiz_friends_player_id": ["22", "23", "../24", "25", "26"],
      "quiz_friends_firstname": ["A", "B", "C", null, "Eda"],
      "quiz_friends_lastname": ["A", "B", "C", "D", "Ives"]})");
  // Of the five, 1003 has a path in its id, 1004 is a record, 1005 has a path in its player id and
  // 1006 has no first name, which leaves 1007. Ids become part of file names such as
  // friend1002.png, so a path in one must not get through.
  ASSERT_TRUE(some && *some);
  EXPECT_EQ(**some, (std::vector<FriendRecord>{
                        {.id = "1007", .player_id = "26", .name = "Eda", .lastname = "Ives"}}));
}

TEST(SocialAccount, APictureIsKeptOnlyWholeAndTheLogInEndsOnce) {
  for (const GraphFault::Kind fault :
       {GraphFault::Kind::none, GraphFault::Kind::garbage, GraphFault::Kind::drop}) {
    SCOPED_TRACE(static_cast<int>(fault));
    SocialWorld world;
    // Here Cai's id plays as well, which makes three pictures to fetch: the player's own and two
    // friends'.
    world.server.handle("updateFriends", [](const GameServerCall&, GameServerData&) {
      return Json::parseOrNull(R"({"quiz_friends": ["1002", "1003"],
                                   "quiz_friends_player_id": ["21", "23"],
                                   "quiz_friends_firstname": ["Bram", "Cato"],
                                   "quiz_friends_lastname": ["Fenn", "Vell"]})");
    });
    world.graph.misbehave("picture", {.kind = fault});
    ReadyGame game({}, world.options("tablet"));
    int endings = 0;
    // Counts the endings whatever value they carry, because failed pictures must end the fetching
    // too.
    game.scope().listen(game.modules().server.events.friendsPicturesIn, [&](bool) { ++endings; });
    // logIn() waits for a photo that cannot come when pictures fail, so its result matters only in
    // the good case. It stands on the left so that it runs in every case.
    ASSERT_TRUE(logIn(game, world.graph, "1001") || fault != GraphFault::Kind::none);
    ASSERT_TRUE(game.runUntil([&] { return endings > 0; }, 20s));
    // Ten more seconds give a second ending time to show itself.
    game.run(10s);
    EXPECT_EQ(endings, 1);

    const bool isWhole = fault == GraphFault::Kind::none;
    const LoginState::Social& social = game.context().login.social;
    EXPECT_EQ(social.userHasPhoto, isWhole);
    ASSERT_EQ(social.quizFriendsTable.size(), 2U);
    for (const FriendRecord& friendRecord : social.quizFriendsTable) {
      EXPECT_EQ(friendRecord.hasPhoto, isWhole) << friendRecord.id;
    }
    EXPECT_EQ(game->files.exists("friend1002.png"), isWhole);
    // One request for each picture, also when it fails: a lost picture is not asked for again
    // within this time.
    EXPECT_EQ(world.graph.requests("picture").size(), 3U);
    const auto names = game->files.list();
    // A file with the friend's id under any other name would be the remains of an unfinished
    // download.
    EXPECT_FALSE(std::ranges::any_of(names, [](const std::string& name) {
      return name.find("1003") != std::string::npos && name != "friend1003.png";
    }));
  }
}

TEST(SocialAccount, ACheckInReadsTheProfileAgainAndRefreshesTheFriends) {
  for (const char* device : {"tablet", "tv"}) {
    SCOPED_TRACE(device);
    SocialWorld world;
    // Ada's account exists on the server without a save, so no choice between saves can hold up
    // the check-in.
    world.server.seed(Json::parseOrNull(
        R"({"players": [{"id": "30", "salt": "ada-salt", "networkID": "1001"}]})"));
    const std::string token = world.graph.issueToken("1001");
    ReadyGame game({.logIn =
                        [&](LoginState& login) {
                          logInAsSocialPlayer(login, token);
                          // Far in the future, so the token is good and the check-in can use it
                          // without asking the player.
                          login.social.facebookExpiration = EpochTime(Seconds(4'000'000'000));
                        }},
                   world.options(device));
    // The check-in that every start makes.
    const LoginState& login = game.context().login;
    // Both conditions are needed, because the server may have accepted the player while the rest
    // of the check-in is still running.
    ASSERT_TRUE(game.runUntil(
        [&] {
          return login.account.checkedInServer &&
                 !game.modules().server.remoteConnect->isCheckingIn();
        },
        30s));
    EXPECT_EQ(world.server.calls("createPlayer").size(), 1U) << "The refresh registers nothing.";
    // The profile and the friends take three requests on the television, which makes its own, and
    // four on the tablet, which goes through the plug-in.
    EXPECT_EQ(world.graph.requests("me").size() + world.graph.requests("me/friends").size(),
              std::string_view(device) == "tv" ? 3U : 4U);
    ASSERT_EQ(login.social.quizFriendsTable.size(), 1U);
    EXPECT_TRUE(login.social.quizFriendsTable[0].hasPhoto);
    EXPECT_EQ(socialOf(game).command(), SocialCommand::idle);
    EXPECT_FALSE(socialOf(game).codePopup().isShowing());
    // No code was asked for, since the stored token was enough.
    EXPECT_TRUE(world.graph.requests("device/login").empty());
  }
}

TEST(SocialAccount, ACheckInWithARefusedTokenFailsOnceAndLeavesTheLogInFree) {
  for (const char* device : {"tablet", "tv"}) {
    SCOPED_TRACE(device);
    SocialWorld world;
    const std::string token = world.graph.issueToken("1001");
    // The token is real but no longer accepted, and its expiry is far off, so the game learns of
    // it only from the graph's refusal.
    world.graph.revokeTokens();
    ReadyGame game({.logIn =
                        [&](LoginState& login) {
                          login.account.hasLoggedIn = true;
                          login.account.userType = UserType::facebook;
                          login.account.userID = "30";
                          login.social.facebookID = "1001";
                          login.social.facebookToken = token;
                          login.social.facebookExpiration = EpochTime(Seconds(4'000'000'000));
                        }},
                   world.options(device));
    int failures = 0;
    // The first callback is the one for failure; the one for success is left empty.
    game.modules().server.remoteConnect->authenticate([&] { ++failures; }, {}, true);
    ASSERT_TRUE(game.runUntil([&] { return failures > 0; }, 20s));
    // A late answer or a timer could report the failure again, so the count is read only after
    // twenty more seconds.
    game.run(20s);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(socialOf(game).command(), SocialCommand::idle);
    EXPECT_TRUE(game.context().login.social.facebookToken.empty()) << "A refused token is dropped.";
    EXPECT_FALSE(socialOf(game).codePopup().isShowing()) << "A check-in shows no code.";
    EXPECT_EQ(game.alertText(), "");
    EXPECT_TRUE(world.server.calls("createPlayer").empty());

    // The player can log in again at once.
    ASSERT_TRUE(logIn(game, world.graph, "1001"));
    EXPECT_EQ(game.context().login.social.numberOfFriends, 1);
  }
}

TEST(SocialAccount, ATokenThatHasRunOutEndsTheCheckInWithoutAsking) {
  SocialWorld world;
  ReadyGame game({.logIn =
                      [](LoginState& login) {
                        login.account.hasLoggedIn = true;
                        login.account.userType = UserType::facebook;
                        login.social.facebookID = "1001";
                        login.social.facebookToken = "EAAGold";
                        // About twelve days after the epoch, so the token has run out by any
                        // clock. The game can tell this by itself, unlike with a refused token.
                        login.social.facebookExpiration = EpochTime(Seconds(1'000'000));
                      }},
                 world.options("tv"));
  int failures = 0;
  game.modules().server.remoteConnect->authenticate([&] { ++failures; }, {}, true);
  ASSERT_TRUE(game.runUntil([&] { return failures > 0; }, 20s));
  // Even on a television, where a log-in would start with a code, a check-in must not ask for one.
  EXPECT_TRUE(world.graph.requests("device/login").empty());
  EXPECT_EQ(socialOf(game).command(), SocialCommand::idle);
}

TEST(SocialAccount, PermissionsAreAnsweredOnceWhateverHappens) {
  SocialWorld world;
  ReadyGame game({}, world.options("tablet"));
  ASSERT_TRUE(logIn(game, world.graph, "1001"));
  RemoteConnect& client = *game.modules().server.remoteConnect;
  LoginState& login = game.login();

  // Collects the answers of all four requests of this test, in order, including the one from the
  // second game.
  std::vector<bool> answers;
  const auto answer = [&](bool isGranted) { answers.push_back(isGranted); };
  // The last argument says whether an explanation is shown first; here the request goes straight
  // to the network.
  client.getPlayerPermissions(answer, "email", false);
  ASSERT_TRUE(game.runUntil([&] { return !answers.empty(); }, 5s));
  EXPECT_TRUE(login.social.facebookEmail.granted);

  // Already granted: answered at once, without a word.
  login.social.facebookPublishActions = {.granted = true};
  // An explanation is wanted, but the permission is already there, so none appears and the answer
  // is true.
  client.getPlayerPermissions(answer, "publish_actions", true);
  EXPECT_EQ(game.alertText(), "");

  // "No thanks" to another permission than publishing refuses nothing on the network's behalf.
  login.social.facebookPublishActions = {};
  login.social.facebookUserFriends = {};
  client.getPlayerPermissions(answer, "user_friends", true);
  game.answerAlert(1);
  // The answer is false, yet neither permission is marked as refused, so it can still be asked for
  // later.
  EXPECT_FALSE(login.social.facebookUserFriends.refused);
  EXPECT_FALSE(login.social.facebookPublishActions.refused);
  game.answerAlert(1);  // The note that it was not asked.

  // On a television the explanation is refused at once.
  ReadyGame tv({}, world.options("tv"));
  tv.modules().server.remoteConnect->getPlayerPermissions(answer, "publish_actions", true);
  EXPECT_EQ(tv.alertText(), "");
  // Publishing is the permission for which a refusal is remembered, unlike user_friends above.
  EXPECT_TRUE(tv.context().login.social.facebookPublishActions.refused);

  game.run(20s);
  // Email granted, publishing already granted, user_friends declined, and publishing refused on
  // the television. A fifth entry would mean that a request was answered twice.
  EXPECT_EQ(answers, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(socialOf(game).command(), SocialCommand::idle);
}

TEST(SocialAccount, LoggingOutOfTheSocialNetworkClearsEveryTableAndFile) {
  SocialWorld world;
  ReadyGame game({}, world.options("tablet"));
  ASSERT_TRUE(logIn(game, world.graph, "1001"));
  ASSERT_TRUE(game.runUntil([&] { return !socialOf(game).pictures().isFetching(); }, 10s));
  // Bram needs a score on the server, so that asking for the best scores leaves a file for the
  // log-out to remove.
  world.progress.seed(Json::parseOrNull(R"({"scores": [{"player_id": "21", "total": 40}]})"));
  game.modules().server.remoteConnect->getBestScores("total", [](auto) {});
  ASSERT_TRUE(game.runUntil([&] { return game->files.exists(friendsScoresFile); }, 5s));

  game.modules().server.remoteConnect->logOut("facebook");
  game.run(1s);
  const LoginState& login = game.context().login;
  EXPECT_FALSE(login.account.hasLoggedIn);
  EXPECT_EQ(login.account.userType, UserType::none) << "No link is left.";
  EXPECT_TRUE(login.account.linkedSocials.empty());
  EXPECT_TRUE(login.social.facebookID.empty());
  EXPECT_TRUE(login.social.facebookToken.empty());
  EXPECT_TRUE(login.social.quizFriendsTable.empty());
  EXPECT_TRUE(login.social.friendsTable.empty());
  EXPECT_TRUE(game.player().friendsScores.empty());
  // Cai is not in this list, because no picture was fetched for a friend who does not play.
  for (const char* file : {"friend1001.png", "friend1002.png", friendsScoresFile}) {
    EXPECT_FALSE(game->files.exists(file)) << file;
  }
  EXPECT_DOUBLE_EQ(game.player().energy.getFriendsMultiplierForValue(3), 1);
  EXPECT_EQ(socialOf(game).command(), SocialCommand::idle);

  // Nothing of it comes back with the next start.
  game.restart();
  // The restart reads the saved documents again, so it would bring back whatever the log-out had
  // cleared only in memory.
  EXPECT_TRUE(game.player().friendsScores.empty());
  EXPECT_TRUE(game.context().login.social.quizFriendsTable.empty());
}

// The first three fields set the scene and the last two are what must hold after the log-out.
struct LogOutCase {
  const char* network;
  std::vector<LinkedSocial> links;
  UserType userType;
  bool staysLoggedIn;
  UserType userTypeAfter;
};

TEST(SocialAccount, ALogOutLeavesTheRemainingRegisteredAccountOrNone) {
  const LinkedSocial social{.network = UserType::facebook, .id = "1001", .playerID = "30"};
  const LinkedSocial center{.network = UserType::gamecenter, .id = "gc", .playerID = "31"};
  LinkedSocial unregistered = center;
  // A link without a player id was not registered with the server, so it cannot take over as the
  // account.
  unregistered.playerID.reset();
  const LinkedSocial circle{.network = UserType::gamecircle, .id = "c", .playerID = "32"};
  // With Game Center registered, leaving Facebook hands the account over to it. If it is not
  // registered, the player stays logged in as before. When the network that goes is not the one in
  // use, as in the last row, the type does not change. With no other link left, nothing remains
  // logged in.
  for (const LogOutCase& c : {
           LogOutCase{"facebook", {social}, UserType::facebook, false, UserType::none},
           {"facebook", {social, center}, UserType::facebook, true, UserType::gamecenter},
           {"facebook", {social, unregistered}, UserType::facebook, true, UserType::facebook},
           {"gamecircle", {social, circle}, UserType::gamecircle, true, UserType::facebook},
           {"gamecircle", {circle}, UserType::gamecircle, false, UserType::none},
           {"gamecenter", {social, center}, UserType::facebook, true, UserType::facebook},
       }) {
    SCOPED_TRACE(testing::Message() << c.network << " of " << c.links.size());
    // Ids of both game networks are set in every case, so that the checks below can see them all
    // being forgotten.
    ReadyGame game({.logIn = [&](LoginState& login) {
      login.account.hasLoggedIn = true;
      login.account.userID = "30";
      login.account.userType = c.userType;
      login.account.linkedSocials = c.links;
      login.social.facebookID = "1001";
      login.gameNetwork.iOSUserID = "gc";
      login.gameNetwork.GPUserID = "c";
      login.gameNetwork.usingGameCircle = true;
    }});
    // The game is not run afterwards, so the state has to change within the call.
    game.modules().server.remoteConnect->logOut(c.network);
    const LoginState& login = game.context().login;
    EXPECT_EQ(login.account.hasLoggedIn, c.staysLoggedIn);
    EXPECT_EQ(login.account.userType, c.userTypeAfter);
    if (std::string_view(c.network) != "facebook") {
      // Whichever game network goes, every one of them is forgotten.
      EXPECT_TRUE(login.gameNetwork.iOSUserID.empty());
      EXPECT_TRUE(login.gameNetwork.GPUserID.empty());
      EXPECT_FALSE(login.gameNetwork.usingGameCircle);
      EXPECT_TRUE(login.gameNetwork.restrictGameNetworkCallback);
    }
  }

  // Before any log-in nothing changes and nothing is saved.
  ReadyGame anonymous;
  // The start has already written documents, so only the number added after this counts.
  const std::size_t writes = anonymous.documentWrites.size();
  anonymous.modules().server.remoteConnect->logOut("facebook");
  anonymous.run(1s);
  EXPECT_EQ(anonymous.documentWrites.size(), writes);
}

TEST(SocialAccount, TwoFriendsOnTwoDevicesSeeEachOthersScores) {
  SocialWorld world;
  // The friendship is entered on Dara's side alone, yet Ada's list has her below, so the graph
  // counts it both ways.
  world.graph.addPerson({.id = "1004", .name = "Dara Holt", .friends = {"1001"}});
  // The two totals differ, 12 and 30, so a row of 30 on Ada's board cannot be her own.
  ReadyGame ada({.seatsFilled = 12}, world.options("tablet"));
  ReadyGame dara({.seatsFilled = 30}, world.options("tv"));
  // Dara goes first, because the server must know her as a player before Ada asks which of her
  // friends play.
  ASSERT_TRUE(logIn(dara, world.graph, "1004"));
  ASSERT_TRUE(dara.runUntil([&] { return !socialOf(dara).pictures().isFetching(); }, 10s));
  dara.modules().server.remoteConnect->getBestScores("total", [](auto) {});
  dara.run(2s);

  ASSERT_TRUE(logIn(ada, world.graph, "1001"));
  ASSERT_TRUE(ada.runUntil([&] { return !socialOf(ada).pictures().isFetching(); }, 10s));
  EXPECT_THAT(ada.context().login.social.quizFriendsStr, HasSubstr(",1004"));

  std::vector<ScoreRow> board;
  // Kept apart from the board, because a failed request and an empty board would look the same
  // there.
  bool isAnswered = false;
  ada.modules().server.remoteConnect->getBestScores(
      "total", [&](std::optional<std::vector<ScoreRow>> rows) {
        isAnswered = true;
        board = rows.value_or(std::vector<ScoreRow>{});
      });
  ASSERT_TRUE(ada.runUntil([&] { return isAnswered; }, 5s));
  EXPECT_TRUE(std::ranges::any_of(board, [](const ScoreRow& row) { return row.total == 30; }))
      << "Dara's score reaches Ada.";
}

}  // namespace
}  // namespace vantoro
