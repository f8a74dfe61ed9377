#include <gmock/gmock.h>

#include "player/player.hpp"
#include "server/account/loginOwner.hpp"
#include "server/client/pushRegistration.hpp"
#include "server/game/friendsFeed.hpp"
#include "server/game/methodFields.hpp"
#include "server/game/progressReplies.hpp"
#include "server/server.hpp"
#include "server/sync/playerSave.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/catalogue.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "support/contextDriver.hpp"
#include "support/gameServerStandIn.hpp"
#include "support/progressStandIn.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

using Kind = GameServerFault::Kind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* salt = "pepper-and-salt";

/// What a callback was given, each time it was called.
template <class Reply>
struct Answers {
  std::vector<std::optional<Reply>> given;

  RemoteConnect::Callback<Reply> callback() {
    return [this](std::optional<Reply> reply) { given.push_back(std::move(reply)); };
  }
  RemoteConnect::Outcome outcome() requires std::same_as<Reply, bool> {
    return [this](bool answer) { given.emplace_back(answer); };
  }
};

/// The game against the stand-in, with a player of the social network checked in as "17", who has
/// two friends who play: "9" with a picture and "12" without.
struct ProgressMethods : testing::Test {
  ProgressMethods() {
    LoginState& login = game.login();
    login.account = {.userID = "17",
                     .userType = UserType::facebook,
                     .hasLoggedIn = true,
                     .authenticated = true,
                     .salt = salt,
                     .device_count = "2"};
    login.social.facebookID = "fb17";
    login.social.facebookName = "Ada Lovelace";
    login.social.quizFriendsTable = {
        {.id = "fb9", .player_id = "9", .name = "Bo", .hasPhoto = true},
        {.id = "fb12", .player_id = "12", .name = "Cy"}};
    login.social.playersStr = ",9,12";
    server.seed(Json::object(
        {{"players",
          Json::array({Json::object(
              {{"id", "17"}, {"salt", salt}, {"devices", Json::array({deviceID()})}})})}}));
  }

  RemoteConnect& client() { return *game.modules().server.remoteConnect; }
  std::string deviceID() { return game.progress().install.deviceid; }
  Json document(const char* file) { return game.context().jsonHandler.loadFile(file); }

  /// Long enough for every answer, and for anything that would come twice.
  void settle() { game.run(2s); }

  /// The last call of the method, which must have come.
  GameServerCall last(std::string_view method) {
    const auto calls = server.calls(method);
    EXPECT_FALSE(calls.empty()) << method;
    return calls.empty() ? GameServerCall{} : calls.back();
  }

  /// The server number of an edition in the catalogue.
  int serverNumber(std::string_view key) {
    const Numbered<std::string>& names = game.context().catList.startUp().servernames;
    for (const int number : names.numbers()) {
      if (names[number] == key) return number;
    }
    return 0;
  }

  GameServerStandIn server;
  GameServerProgress progress{server};
  ReadyGame game{{}, {.settings = server.settings()}};
};

TEST_F(ProgressMethods, TheWholeSaveTravelsUnderThePlayersKeyWithTheSeatsAsCodes) {
  Player& player = game.player();
  player.prevA[1] = {{Mark::wrong, Mark::right, Mark::untried, Mark::untried}};
  player.prevA[2] = {{Mark::untried, Mark::untried, Mark::wrong, Mark::wrong}};
  player.prevA[3].markRight(1);
  Answers<bool> answers;
  client().updatePlayer(answers.outcome(), /*overwrite=*/true);
  settle();

  ASSERT_EQ(answers.given.size(), 1U);
  EXPECT_EQ(answers.given[0], true);
  const GameServerCall call = last("updatePlayer");
  EXPECT_EQ(call.key, gameServerAccountKey(deviceID(), "17", "2", salt));
  EXPECT_EQ(call.clear.at("player_id"), "17");
  EXPECT_EQ(call.clear.at("facebook_id"), "fb17");
  const Json& save = call.package;
  const Json seats = Json::parseOrNull(save["seat_data"].stringOr());
  ASSERT_EQ(seats.size(), player.prevA.size());
  EXPECT_EQ(seats.item(1).intOr(0), 5) << "A right answer beside a wrong one goes as untried.";
  EXPECT_EQ(seats.item(2).intOr(0), 10);
  EXPECT_EQ(seats.item(3).intOr(0), 4);
  EXPECT_EQ(seats.item(4).intOr(0), 5);
  EXPECT_EQ(save["thisplayer"].stringOr(), "overwrite");
  EXPECT_EQ(save["facebook_name"].stringOr(), "Ada Lovelace");
  EXPECT_EQ(save["country"].stringOr(), "GB");
  EXPECT_EQ(save["game"].stringOr(), "Ondrela");
  for (const char* field : {"credit_data", "consumable_data", "achieve_data", "times_data",
                            "unlock_data", "filled_rows"}) {
    EXPECT_TRUE(Json::parse(save[field].stringOr()).has_value()) << field;
  }
  EXPECT_EQ(Json::parseOrNull(save["filled_rows"].stringOr()).size(), player.filledRows.size());
  EXPECT_TRUE(save.has("last_question_state"));

  client().updatePlayer(answers.outcome(), /*overwrite=*/false);
  settle();
  EXPECT_FALSE(last("updatePlayer").package.has("thisplayer"));

  // Not checked in: nothing goes, and the caller hears so at once.
  game.login().account.authenticated = false;
  const std::size_t sent = server.calls().size();
  client().updatePlayer(answers.outcome(), false);
  ASSERT_EQ(answers.given.size(), 3U);
  EXPECT_EQ(answers.given[2], false);
  game.run(1s);
  EXPECT_EQ(server.calls().size(), sent);
}

TEST_F(ProgressMethods, ASocialRegistrationHidesTheTokenAndNamesTheBusinessAccount) {
  LoginState::Social& social = game.login().social;
  social.facebookToken = "social-token";
  social.facebookExpiration = game->clock.now() + 24h;
  social.businessUserStr = ",b1,b2";
  social.token_for_business = "business-token";
  client().createPlayer({});
  settle();
  const GameServerCall call = last("createPlayer");
  EXPECT_EQ(call.clear.at("authenticate"), "no");
  EXPECT_EQ(call.clear.at("token"), "none");
  EXPECT_EQ(call.package["token_hidden"].stringOr(), "social-token");
  EXPECT_EQ(call.package["facebook_business"].stringOr(), ",b1,b2");
  EXPECT_EQ(call.package["token_for_business"].stringOr(), "business-token");

  // Not known yet: the field is left out.
  social.token_for_business.clear();
  client().createPlayer({});
  settle();
  EXPECT_FALSE(last("createPlayer").package.has("token_for_business"));
}

TEST_F(ProgressMethods, EventsTimesAndStatsReachTheServerOnlyFromThoseWhoMaySendThem) {
  client().postHistory({.time = EpochTime(Seconds(1'700'000'000)),
                        .name = "Achievement",
                        .type = 1,
                        .id = 3,
                        .value = "Ada"});
  client().postTime({.score = 4.25, .question = 12, .seatName = "A-12"});
  client().postStat({.name = "corrandelScores", .id = 1, .value = 1, .params = {"correct"}});
  settle();

  const GameServerCall history = last("postHistory");
  EXPECT_EQ(history.field("game"), std::to_string(game.context().catList.ownEntry().serverid));
  EXPECT_EQ(history.field("time"), "1700000000");
  EXPECT_EQ(history.field("type"), "1");
  EXPECT_EQ(history.field("value"), "Ada");
  EXPECT_EQ(history.field("facebook_id"), "fb17");
  const GameServerCall time = last("postTime");
  EXPECT_EQ(time.package["score"].numberOr(0), 4.25);
  EXPECT_EQ(time.field("seat_name"), "A-12");
  EXPECT_EQ(time.field("question"), "12");
  const GameServerCall stat = last("postStat");
  EXPECT_FALSE(stat.hasPackage);
  EXPECT_EQ(Json::parseOrNull(stat.clear.at("params")).dump(), R"(["correct"])");
  EXPECT_EQ(progress.data().history.size(), 1U);

  // A game network's player posts no history and no times; a stat goes from anyone.
  game.login().account.userType = UserType::gamecenter;
  const std::size_t before = server.calls().size();
  client().postHistory({.type = 1, .id = 3});
  client().postTime({.score = 1, .question = 1});
  client().postStat({.name = "corrandelScores"});
  settle();
  ASSERT_EQ(server.calls().size(), before + 1);
  EXPECT_EQ(server.calls().back().method, "postStat");
}

TEST_F(ProgressMethods, TheFriendsTimelineReachesThePlayersTableFileAndVenue) {
  const int ondrela = serverNumber("Ondrela");
  const auto event = [&](const char* type, const char* player, int serverTime, int id) {
    return Json::object({{"type", type},
                         {"player_id", player},
                         {"game", ondrela},
                         {"time", serverTime - 5},
                         {"server_time", serverTime},
                         {"id", id}});
  };
  progress.seed(Json::object(
      {{"history", Json::array({event("1", "9", 1000, 1), event("3", "9", 1100, 2),
                                event("5", "17", 1200, 0), event("4", "12", 1300, 0)})},
       {"activity", Json::array({Json::object({{"player_id", "9"}, {"seat", 14}, {"result", 2}}),
                                 Json::object({{"player_id", "12"}, {"seat", 3}})})}}));
  std::vector<FriendActivity> activity;
  Scope scope(game.context().scheduler);
  scope.listen(game.modules().server.events.friendsActivity,
               [&](const std::vector<FriendActivity>& rows) { activity = rows; });

  Answers<bool> answers;
  client().getFriendsHistory(EpochTime(Seconds(900)), answers.outcome());
  Answers<bool> second;
  client().getFriendsHistory(EpochTime(Seconds(900)), second.outcome());
  ASSERT_EQ(second.given.size(), 1U) << "One at a time.";
  EXPECT_EQ(second.given[0], false);
  settle();

  ASSERT_EQ(answers.given.size(), 1U);
  EXPECT_EQ(answers.given[0], true);
  const GameServerCall call = last("getFriendsHistory");
  EXPECT_EQ(call.field("friendsStr"), "9,12,17");
  EXPECT_EQ(call.field("last_update"), "900");
  EXPECT_EQ(call.field("game"), "All");

  const std::vector<FriendsHistoryItem>& timeline = game.player().friendsHistory;
  ASSERT_GE(timeline.size(), 3U) << "The session event of type 4 has no text.";
  EXPECT_EQ(timeline[0].type, HistoryEventType::achievement);
  EXPECT_EQ(timeline[0].facebook_id, "fb9");
  EXPECT_EQ(timeline[0].game, "Ondrela");
  EXPECT_EQ(timeline[0].server_time, EpochTime(Seconds(1000)));
  EXPECT_EQ(timeline[1].type, HistoryEventType::wheelPrize);
  EXPECT_EQ(timeline[2].type, HistoryEventType::cameBack);
  EXPECT_EQ(timeline[2].facebook_id, "fb17");
  for (int item = 0; item < 3; ++item) EXPECT_TRUE(timeline[item].string.starts_with(" "));
  EXPECT_EQ(readFriendsHistory(document(friendsHistoryFile)), timeline);

  ASSERT_EQ(activity.size(), 1U) << "Only a friend with a picture shows over a seat.";
  EXPECT_EQ(activity[0].facebookID, "fb9");
  EXPECT_EQ(activity[0].seatNumber, 14);
  EXPECT_EQ(activity[0].wasRight, true);

  // Asked again from the newest held, the same achievement is not told twice; asked without a
  // callback, the timeline still takes the answer.
  progress.seed(Json::object({{"history", Json::array({event("1", "9", 1400, 1)})}}));
  const std::size_t held = timeline.size();
  client().getFriendsHistory(EpochTime(Seconds(1200)), {});
  settle();
  EXPECT_EQ(timeline.size(), held);
  EXPECT_EQ(last("getFriendsHistory").field("last_update"), "1200");
}

TEST_F(ProgressMethods, FriendsScoresComeInColumnsAndBecomeThePlayersBoard) {
  progress.seed(Json::parseOrNull(R"({"scores": [
      {"player_id": "17", "total": 40, "games": [10, 30]},
      {"player_id": "9", "total": 25, "games": [25]},
      {"player_id": "12", "total": 5}]})"));
  Answers<std::vector<ScoreRow>> answers;
  client().getBestScores("total", answers.callback());
  client().getBestScores("total", answers.callback());
  EXPECT_THAT(answers.given, IsEmpty());
  settle();

  ASSERT_EQ(answers.given.size(), 2U) << "A second one while the first is on its way hears it.";
  EXPECT_EQ(server.calls("getBestScores").size(), 1U);
  EXPECT_EQ(answers.given[1], answers.given[0]);
  answers.given.pop_back();
  ASSERT_TRUE(answers.given[0]);
  EXPECT_THAT(*answers.given[0],
              ElementsAre(ScoreRow{.total = 5, .id = "fb12", .scores = {0, 0}},
                          ScoreRow{.total = 40, .id = "fb17", .scores = {10, 30}},
                          ScoreRow{.total = 25, .id = "fb9", .scores = {25, 0}}));
  EXPECT_EQ(game.player().friendsScores, *answers.given[0]);
  EXPECT_EQ(readFriendsScores(document(friendsScoresFile)), *answers.given[0]);
  const GameServerCall call = last("getBestScores");
  EXPECT_EQ(call.field("friendsStr"), "9,12,17");
  EXPECT_EQ(call.field("orderby"), "total");
  EXPECT_EQ(call.field("gamehelper"), "Ondrela");

  // Alone on the board, the player keeps the server's id.
  game.login().social.quizFriendsTable.clear();
  client().getBestScores("Ondrela", answers.callback());
  settle();
  ASSERT_EQ(answers.given.size(), 2U);
  EXPECT_THAT(*answers.given[1],
              ElementsAre(ScoreRow{.total = 40, .id = "17", .scores = {10, 30}}));

  // A server that never answers: both callers hear of the failure at the time-out, and the board
  // that the player holds stays.
  game.networkPatience = 20ms;
  server.misbehave("getBestScores", {Kind::late});
  const std::vector<ScoreRow> held = game.player().friendsScores;
  answers.given.clear();
  client().getBestScores("total", answers.callback());
  client().getBestScores("total", answers.callback());
  game.run(7100ms);
  EXPECT_THAT(answers.given, ElementsAre(std::nullopt, std::nullopt));
  server.releaseLate();
  settle();
  EXPECT_EQ(answers.given.size(), 2U);
  EXPECT_EQ(game.player().friendsScores, held);
}

TEST_F(ProgressMethods, FriendsTimesComeSlowestFirstWithThePicturesThatAreKnown) {
  progress.seed(Json::parseOrNull(R"({"times": [
      {"question": 4, "player_id": "9", "seconds": 3.5},
      {"question": 4, "player_id": "12", "seconds": 8.25},
      {"question": 4, "player_id": "17", "seconds": 5},
      {"question": 5, "player_id": "9", "seconds": 1}]})"));
  Answers<std::vector<FriendTimeRow>> answers;
  client().getFriendsTime(4, /*withOwnTime=*/true, answers.callback());
  settle();

  EXPECT_EQ(last("getFriendsTimeEdit").field("friendsStr"), "17,9,12,17");
  ASSERT_EQ(answers.given.size(), 1U);
  ASSERT_TRUE(answers.given[0]);
  const std::vector<FriendTimeRow>& rows = *answers.given[0];
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(rows[0].seconds, 8.25);
  EXPECT_EQ(rows[0].picture, std::nullopt) << "Cy has no picture.";
  EXPECT_EQ(rows[0].playerID, "12");
  EXPECT_EQ(rows[1].picture, "friendfb17.png");
  EXPECT_EQ(rows[2].picture, "friendfb9.png");
}

TEST_F(ProgressMethods, FriendsTimesAskForNobodyUntilTheFriendsAreKnown) {
  struct Case {
    std::optional<std::string> playersStr;
    bool withOwnTime;
    const char* friendsStr;
  };
  for (const auto& [playersStr, withOwnTime, friendsStr] :
       {Case{std::nullopt, false, ""}, Case{std::nullopt, true, ",17"}, Case{"", false, "17"},
        Case{"", true, "17,17"}, Case{",9", false, "17,9"}}) {
    game.login().social.playersStr = playersStr;
    client().getFriendsTime(4, withOwnTime, nullptr);
    settle();
    EXPECT_EQ(last("getFriendsTimeEdit").field("friendsStr"), friendsStr)
        << playersStr.value_or("none") << withOwnTime;
  }

  // A score board counts the unknown list as empty, and the friends' next reply fills it.
  game.login().social.playersStr.reset();
  client().getBestScores("total", nullptr);
  EXPECT_EQ(game.login().social.playersStr, "");
  LoginOwner owner(game.login());
  owner.setQuizFriends({{.id = "fb9", .player_id = "9"}, {.id = "fb5", .player_id = "5"}},
                       ",fb9,fb5");
  EXPECT_EQ(game.login().social.playersStr, ",9,5");
  owner.forgetSocialAccount();
  EXPECT_EQ(game.login().social.playersStr, std::nullopt);
}

TEST_F(ProgressMethods, PushRegistrationNoticesAndAttributionGoOnlyWhenTheyCan) {
  const PushRegistration push{.gamethrivePlayerID = "push-player",
                              .gamethrivePushToken = "push-token",
                              .endpoint = "endpoint-token"};
  client().followPush(&push);
  client().updatePushsettings();
  Answers<bool> registered;
  client().createPushEndpoint(registered.outcome(), "endpoint-token");
  Answers<bool> sent;
  client().publishPushGameThrive(sent.outcome(), "filledblock");
  Answers<InstallAttribution> attribution;
  client().trackAttribution(attribution.callback());
  settle();

  const Json endpoint = Json::parseOrNull(last("createPushEndpoint").clear.at("params"));
  EXPECT_EQ(endpoint["token"].stringOr(), "endpoint-token");
  EXPECT_EQ(endpoint["completed"].intOr(0), 1);
  EXPECT_EQ(endpoint["playerid"].stringOr(), "17");
  EXPECT_EQ(endpoint["gamethrivetoken"].stringOr(), "push-token");
  EXPECT_EQ(last("createPushEndpoint").raw.path, "/createPushEndpoint.php")
      << "Under the server's root.";
  EXPECT_THAT(registered.given, ElementsAre(true)) << "Registered under the name it answers.";
  for (const char* reply : {R"({"sent": "3 devices"})", R"({"sent": 0})"}) {
    EXPECT_EQ(readSent(Json::parseOrNull(reply)), true) << reply;
  }
  for (const char* reply : {R"({"sent": false})", "{}"}) {
    EXPECT_EQ(readSent(Json::parseOrNull(reply)), false) << reply;
  }
  ASSERT_EQ(sent.given.size(), 1U);
  EXPECT_EQ(sent.given[0], true);
  const Json notice = Json::parseOrNull(last("publishPushGameThrive").clear.at("params"));
  EXPECT_EQ(notice["friendsStr"].stringOr(), "9,12");
  EXPECT_EQ(notice["message_type"].stringOr(), "filledblock");
  ASSERT_EQ(attribution.given.size(), 1U);
  ASSERT_TRUE(attribution.given[0]);
  EXPECT_EQ(attribution.given[0]->deviceID, deviceID());
  EXPECT_EQ(last("trackAttribution").clear.at("c"), "GB");
  // An answer that names no device is not an attribution, nor a failure: the caller hears nothing.
  server.handle("trackAttribution", [](const GameServerCall&, GameServerData&) {
    return Json::object({{"ok", 1}});
  });
  client().trackAttribution(attribution.callback());
  settle();
  EXPECT_EQ(attribution.given.size(), 1U);

  // Without friends the notice fails at once; without the push service nothing is asked at all.
  game.login().social.quizFriendsTable.clear();
  const std::size_t before = server.calls().size();
  client().publishPushGameThrive(sent.outcome(), "filledblock");
  ASSERT_EQ(sent.given.size(), 2U);
  EXPECT_EQ(sent.given[1], false);
  client().followPush(nullptr);
  client().updatePushsettings();
  client().publishPushGameThrive(sent.outcome(), "filledblock");
  settle();
  EXPECT_EQ(sent.given.size(), 2U);
  EXPECT_EQ(server.calls().size(), before);
}

TEST_F(ProgressMethods, FriendsWhoPlayScoresVersionsAndPicturePurchasesReachTheServer) {
  server.seed(Json::parseOrNull(R"({"players": [{"id": "9", "networkID": "fb9"}]})"));
  Answers<std::optional<std::vector<FriendRecord>>> friends;
  client().updateFriends("fb9,fb404", friends.callback());
  Answers<bool> scored;
  client().postScore(40, scored.outcome());
  Answers<LatestVersions> versions;
  client().getLatestVersion(versions.callback());
  client().postPicPurchase("pic-3");
  client().ping();
  settle();

  ASSERT_EQ(friends.given.size(), 1U);
  ASSERT_TRUE(friends.given[0] && *friends.given[0]);
  EXPECT_THAT(
      **friends.given[0],
      ElementsAre(FriendRecord{.id = "fb9", .player_id = "9", .name = "Player", .lastname = "9"}));
  EXPECT_EQ(last("updateFriends").field("friendsStr"), "fb9,fb404");
  EXPECT_EQ(last("updateFriends").key, gameServerAccountKey(deviceID(), "17", "2", salt));
  EXPECT_THAT(scored.given, ElementsAre(true));
  EXPECT_EQ(last("postScore").field("score"), "40");
  EXPECT_EQ(last("postScore").clear.at("player_id"), "17");
  ASSERT_EQ(versions.given.size(), 1U);
  EXPECT_EQ(versions.given[0]->version, "2.00.09");
  EXPECT_FALSE(last("getLatestVersion").hasPackage);
  EXPECT_EQ(last("postPicPurchase").clear.at("image_id"), "pic-3");
  EXPECT_EQ(last("postPicPurchase").clear.at("store"), storeLabel(game.context()));
  EXPECT_EQ(last("ping").raw.body, "");

  // None of them plays: the friends held stand. And only a social player asks.
  client().updateFriends("fb404", friends.callback());
  settle();
  ASSERT_EQ(friends.given.size(), 2U);
  EXPECT_TRUE(friends.given[1] && !*friends.given[1]);
  game.login().account.userType = UserType::gameservices;
  client().updateFriends("fb9", friends.callback());
  EXPECT_EQ(friends.given.size(), 3U);
  EXPECT_FALSE(friends.given[2]);
}

TEST(PicturePurchases, OfOurOwnPlayersAreKeptApartFromTheStores) {
  GameServerStandIn server;
  Json settings = server.settings();
  settings.set("developerPlayerIDs", Json::array({"17"}));
  ReadyGame game({}, {.settings = settings});
  game.login().account.userID = "17";
  game.modules().server.remoteConnect->postPicPurchase("pic-3");
  ASSERT_TRUE(game.runUntil([&] { return !server.calls("postPicPurchase").empty(); }, 5s));
  EXPECT_EQ(server.calls("postPicPurchase")[0].clear.at("store"), "dev");
}

TEST_F(ProgressMethods, CommunityQuestionsAreAskedAnsweredAndSubmitted) {
  game.login().account.authenticated = false;
  Answers<CommunityInfo> info;
  client().getInfoUGC(info.callback());
  Answers<std::vector<CommunityQuestion>> round;
  client().getUGC(round.callback());
  Answers<bool> posted;
  client().postUGCAnswer(posted.outcome(), {{.qid = "1", .correct = true}, {.qid = "2"}});
  Answers<bool> submitted;
  client().submitUGC(submitted.outcome(), {.q = "Which?", .o = {"a", "b", "c", "d"}, .a = "C"}, 0);
  ASSERT_EQ(submitted.given.size(), 1U) << "Only a checked-in social player may submit.";
  EXPECT_EQ(submitted.given[0], false);
  settle();

  const GameServerCall ask = last("getInfoUGC");
  EXPECT_EQ(ask.field("player_id"), "unknown");
  EXPECT_EQ(ask.field("authenticate"), "yes");
  EXPECT_EQ(ask.field("collect"), "8");
  ASSERT_EQ(info.given.size(), 1U);
  EXPECT_TRUE(info.given[0]);
  ASSERT_EQ(round.given.size(), 1U);
  ASSERT_TRUE(round.given[0]);
  ASSERT_EQ(round.given[0]->size(), 8U);
  EXPECT_EQ(round.given[0]->front().o[1], "Owl");
  EXPECT_EQ(round.given[0]->front().a, "B");
  ASSERT_EQ(posted.given.size(), 1U);
  EXPECT_EQ(posted.given[0], true);
  EXPECT_EQ(progress.data().answersCorrect, 1);
  EXPECT_EQ(last("postUGCAnswer").package["answers"],
            Json::parseOrNull(R"([{"qid": "1", "correct": true}, {"qid": "2"}])"));
  EXPECT_TRUE(server.calls("postUGC").empty());

  game.login().account.authenticated = true;
  client().submitUGC(submitted.outcome(),
                     {.qid = "q-5", .q = "Which?", .o = {"a", "b", "c", "d"}, .a = "C"}, 2);
  settle();
  client().getInfoUGC(info.callback());
  settle();
  EXPECT_EQ(submitted.given.back(), true);
  const GameServerCall submit = last("postUGC");
  EXPECT_EQ(Json::parseOrNull(submit.field("question"))["a"].stringOr(), "C");
  EXPECT_EQ(submit.field("difficulty"), "2");
  EXPECT_EQ(submit.field("qid"), "q-5");
  EXPECT_EQ(last("getInfoUGC").field("player_id"), "17");
  EXPECT_EQ(info.given.back()->submitted, 1);
}

TEST_F(ProgressMethods, TheFirstCreditChangeOfARunSendsTheSaveAndBringsTheFriendsTimeline) {
  progress.seed(
      Json::object({{"history", Json::array({Json::object({{"type", "5"},
                                                           {"player_id", "9"},
                                                           {"game", serverNumber("Ondrela")},
                                                           {"time", 1'999'999'990},
                                                           {"server_time", 2'000'000'000}})})}}));
  game.login().account.checkedInServer = true;
  game.player().updateCredits(-100);
  game.player().updateCredits(-100);
  ASSERT_TRUE(game.runUntil([&] { return !game.player().friendsHistory.empty(); }, 10s));
  game.run(2s);

  ASSERT_EQ(server.calls("updatePlayer").size(), 1U) << "Once a run.";
  ASSERT_EQ(server.calls("getFriendsHistory").size(), 1U);
  std::vector<std::string> order;
  for (const GameServerCall& call : server.calls()) {
    if (call.method == "updatePlayer" || call.method == "getFriendsHistory") {
      order.push_back(call.method);
    }
  }
  EXPECT_THAT(order, ElementsAre("updatePlayer", "getFriendsHistory"));
  EXPECT_EQ(game.player().friendsHistory.front().facebook_id, "fb9");
  EXPECT_FALSE(document(friendsHistoryFile).empty());
}

TEST_F(ProgressMethods, CrossPromotionsErrorReportsAndPictureTokensReachTheServer) {
  Answers<bool> tracked;
  client().trackCrossPromo({.promotedGame = "Talbrisk"}, tracked.outcome());
  game.login().social.facebookToken = "social-token-123";
  client().errorReport(
      {.networkTimeout = 6s, .body = "token=social-token-123&salt=pepper-and-salt"},
      R"({"salt": "pepper-and-salt"})", "createPlayer", "[RC] NETWROK ERROR bad data");
  progress.grantPictureTokens(false);
  const int tokens = game.player().consumableData.imageTokens;
  client().checkPicsTokens();
  client().checkPicsTokens();
  settle();

  EXPECT_THAT(tracked.given, IsEmpty()) << "Only a failure is told.";
  const GameServerProgressData data = progress.data();
  ASSERT_EQ(data.crossPromos.size(), 1U);
  EXPECT_EQ(data.crossPromos[0]["p"].stringOr(), "Talbrisk");
  EXPECT_EQ(data.crossPromos[0]["pl"].stringOr(), "unknown");
  EXPECT_EQ(data.crossPromos[0]["i"].stringOr(), "0");
  EXPECT_EQ(data.crossPromos[0]["cl"].stringOr(), "0");
  ASSERT_EQ(data.errorReports.size(), 1U);
  const Json& report = data.errorReports[0];
  EXPECT_EQ(report["methodTarget"].stringOr(), "createPlayer");
  EXPECT_THAT(report.dump(), Not(HasSubstr("social-token-123")));
  EXPECT_THAT(report.dump(), Not(HasSubstr("pepper-and-salt")));
  EXPECT_EQ(Json::parseOrNull(report["sentLog"].stringOr())["timeout"].intOr(0), 6);

  EXPECT_EQ(server.calls("checkPicsTokens").size(), 1U) << "One at a time.";
  EXPECT_EQ(game.player().consumableData.imageTokens, tokens + 1);
  EXPECT_EQ(document("consumableData.json")["imageTokens"].intOr(0), tokens + 1);

  server.refuseConnections(true);
  client().trackCrossPromo({.promotedGame = "Talbrisk", .impression = 1}, tracked.outcome());
  settle();
  server.refuseConnections(false);
  EXPECT_THAT(tracked.given, ElementsAre(false));
}

TEST_F(ProgressMethods, ThePictureStoresKeysSplitWhereTheServerSaysAndTellAnOutageFromARefusal) {
  Answers<ImageAuthKeys> keys;
  client().getImageAuth(keys.callback());
  settle();
  EXPECT_THAT(last("getImageAuth").clear, testing::Contains(testing::Pair("game", "Ondrela")));

  // The length may come as text, and may take the whole text.
  server.handle("getImageAuth", [](const GameServerCall&, GameServerData&) {
    return Json::array({"KeySecret", "9"});
  });
  client().getImageAuth(keys.callback());
  settle();
  server.handle("getImageAuth", [](const GameServerCall&, GameServerData&) {
    return Json::object({{"error", "no keys"}});
  });
  client().getImageAuth(keys.callback());
  settle();
  server.misbehave("getImageAuth", {Kind::httpError, 503});
  client().getImageAuth(keys.callback());
  settle();

  ASSERT_EQ(keys.given.size(), 4U);
  ASSERT_TRUE(keys.given[0]);
  EXPECT_EQ(keys.given[0]->key, progress.data().imageKey);
  EXPECT_EQ(keys.given[0]->secret, progress.data().imageSecret);
  ASSERT_TRUE(keys.given[1]);
  EXPECT_EQ(keys.given[1]->key, "KeySecret");
  EXPECT_EQ(keys.given[1]->secret, "");
  EXPECT_FALSE(keys.given[2]) << "A refusal is not an outage.";
  ASSERT_TRUE(keys.given[3]);
  EXPECT_TRUE(keys.given[3]->isError);
}

/// A reply that a method must refuse, and how to ask for it.
struct MalformedCase {
  const char* method;
  Json reply;  ///< Null: the fault instead.
  GameServerFault fault;
  std::function<void(RemoteConnect&, std::function<void(bool)>)> ask;
};

TEST_F(ProgressMethods, AMalformedReplyEndsTheCallerOnceWithNothingWritten) {
  const auto scores = [](RemoteConnect& client, std::function<void(bool)> ended) {
    client.getBestScores("total", [ended](auto board) { ended(board.has_value()); });
  };
  const auto history = [](RemoteConnect& client, std::function<void(bool)> ended) {
    client.getFriendsHistory(EpochTime(), ended);
  };
  const auto times = [](RemoteConnect& client, std::function<void(bool)> ended) {
    client.getFriendsTime(4, false, [ended](auto rows) { ended(rows.has_value()); });
  };
  const auto round = [](RemoteConnect& client, std::function<void(bool)> ended) {
    client.getUGC([ended](auto questions) { ended(questions.has_value()); });
  };
  const auto info = [](RemoteConnect& client, std::function<void(bool)> ended) {
    client.getInfoUGC([ended](auto record) { ended(record.has_value()); });
  };
  const auto attribution = [](RemoteConnect& client, std::function<void(bool)> ended) {
    client.trackAttribution([ended](auto record) { ended(record.has_value()); });
  };
  const auto pictureKeys = [](RemoteConnect& client, std::function<void(bool)> ended) {
    client.getImageAuth([ended](auto keys) { ended(keys && !keys->isError); });
  };
  const auto parse = [](const char* json) { return Json::parseOrNull(json); };
  const std::vector<MalformedCase> cases{
      {"getBestScores", parse(R"({"response": "nothing"})"), {}, scores},
      {"getBestScores", parse(R"({"response": [[40], []]})"), {}, scores},
      {"getBestScores", parse(R"({"response": [[40, 25], ["17", "9"], [1]]})"), {}, scores},
      {"getBestScores", parse(R"({"response": [[{"a": 1}, 2], ["17", "9"]]})"), {}, scores},
      {"getBestScores", parse(R"({"response": [[40, 25], [["17"], "9"]]})"), {}, scores},
      {"getBestScores", Json(), {Kind::wrongTypes}, scores},
      {"getBestScores", Json(), {Kind::garbage}, scores},
      {"getFriendsHistory", parse(R"({"response": [["1"], ["9"], [1], [5], [6]]})"), {}, history},
      {"getFriendsHistory",
       parse(R"({"response": [["1"], ["9"], ["x"], [5], [6], [1]]})"),
       {},
       history},
      {"getFriendsHistory",
       parse(R"({"response": [[], [], [], [], [], []], "activity": 4})"),
       {},
       history},
      {"getFriendsHistory",
       parse(R"({"response": [["1"], ["9"], [1], [[5]], [6], [1]]})"),
       {},
       history},
      {"getFriendsHistory", Json(), {Kind::wrongTypes}, history},
      {"getFriendsHistory", Json(), {Kind::httpError, 502}, history},
      {"getFriendsTimeEdit", parse(R"({"response": [[1.5], ["9"], [[true]]]})"), {}, times},
      {"getFriendsTimeEdit", parse(R"({"response": [["slow"], ["9"], [true]]})"), {}, times},
      {"getFriendsTimeEdit", Json(), {Kind::unknownDevice}, times},
      {"getUGC", parse(R"({"questions": [["1", {"q": "Q", "o": ["a"], "a": "A"}]]})"), {}, round},
      {"getUGC", parse(R"({"questions": {"1": "Q"}})"), {}, round},
      {"getInfoUGC", parse(R"({"submitted": 3})"), {}, info},
      {"getInfoUGC", parse(R"({"game_submitted": 1, "submitted": [3]})"), {}, info},
      {"getImageAuth", parse(R"(["KeySecret", 10])"), {}, pictureKeys},
      {"getImageAuth", parse(R"(["KeySecret", -1])"), {}, pictureKeys},
      {"getImageAuth", parse(R"([["KeySecret"], 3])"), {}, pictureKeys},
      {"getImageAuth", parse(R"({"key": "KeySecret"})"), {}, pictureKeys},
      {"trackAttribution",
       parse(R"({"d": {"id": 1}, "s": "sim", "g": "Ondrela"})"),
       {},
       attribution},
  };
  const std::vector<FriendsHistoryItem> timeline = game.player().friendsHistory;
  const std::vector<ScoreRow> board = game.player().friendsScores;
  // The start's own calls, such as the install's attribution, are answered and saved first.
  game.run(4s);
  const int fileOperations = game.fileOperationCount();
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.reply.dump());
    server.misbehave(c.method, c.fault);
    if (!c.reply.isNull()) {
      server.handle(c.method,
                    [reply = c.reply](const GameServerCall&, GameServerData&) { return reply; });
    }
    std::vector<bool> endings;
    c.ask(client(), [&](bool succeeded) { endings.push_back(succeeded); });
    settle();
    EXPECT_THAT(endings, ElementsAre(false));
    EXPECT_EQ(game.fileOperationCount(), fileOperations);
    server.misbehave(c.method, {});
  }
  EXPECT_EQ(game.fileOperationCount(), fileOperations);
  EXPECT_EQ(game.player().friendsHistory, timeline);
  EXPECT_EQ(game.player().friendsScores, board);
}

TEST(SeatAnswerCodes, NameEachMixOfMarksAndSendTheRestAsUntried) {
  const auto code = [](int a, int b, int c, int d) {
    return answerCode({{Mark(a), Mark(b), Mark(c), Mark(d)}});
  };
  EXPECT_EQ(code(0, 0, 0, 1), 1);
  EXPECT_EQ(code(1, 0, 0, 0), 4);
  EXPECT_EQ(code(0, 0, 0, 0), 5);
  EXPECT_EQ(code(0, 0, 0, -1), 6);
  EXPECT_EQ(code(0, 0, -1, -1), 10);
  EXPECT_EQ(code(0, -1, 0, -1), 13);
  EXPECT_EQ(code(-1, -1, -1, 0), 19);
  EXPECT_EQ(code(-1, 1, 0, 0), 5);
  EXPECT_EQ(code(-1, -1, -1, -1), 5);
}

/// A catalogue of two editions, one of them not complete, with English phrases for the timeline.
struct FriendsFeed : testing::Test {
  FriendsFeed() {
    catalogue.servernames = {"Ondrela", "Talbrisk"};
    catalogue.nicenames = {"Vantoro: Ondrela", "Vantoro: Talbrisk"};
    CatalogueEntry ondrela{.complete = true};
    ondrela.texts[Language::en] = {.achievements = {"First Steps"}, .blocks = {"Stalls"}};
    catalogue.entries.emplace("Ondrela", ondrela);
    catalogue.entries.emplace("Talbrisk", CatalogueEntry{});
    PhraseRecord& english = catalogue.phraseRecords[Language::en];
    english.achievementsPhrases = {"earned #"};
    english.blockPhrases = {"unlocked #"};
    english.wheelPrizes = {"10 credits", "20 credits"};
    english.wheelPhrases = {" from the wheel"};
    english.backToPlay = {"came back to #"};
    login.account = {.userID = "17", .userType = UserType::facebook};
    login.social.facebookID = "fb17";
    login.social.quizFriendsTable = {{.id = "fb9", .player_id = "9"}};
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> all;
    for (const FriendsHistoryItem& item : history) all.push_back(item.string);
    return all;
  }

  Catalogue catalogue;
  LoginState login;
  FeedWording wording{.catalogue = catalogue};
  std::vector<FriendsHistoryItem> history;
};

TEST_F(FriendsFeed, WordsThePlayersAndFriendsEventsAndDropsTheRest) {
  const std::vector<HistoryRow> rows{
      {.type = "1", .playerID = "9", .game = 1, .id = 1},
      {.type = "3", .playerID = "17", .game = 1, .id = 2},
      {.type = "5", .playerID = "9", .game = 1},
      {.type = "6", .playerID = "9", .game = 1, .id = 1},
      {.type = "1", .playerID = "33", .game = 1, .id = 1},  // Not a friend.
      {.type = "1", .playerID = "9", .game = 2, .id = 1},   // Not complete.
      {.type = "1", .playerID = "9", .game = 3, .id = 1},   // Not in the catalogue.
      {.type = "1", .playerID = "9", .game = 1, .id = 7},   // No such achievement.
      {.type = "4", .playerID = "9", .game = 1},
      {.type = "7", .playerID = "9", .game = 1},
      {.type = "8", .playerID = "17", .game = 1},
  };
  history.push_back({.type = HistoryEventType::wheelPrize, .string = " older"});
  EXPECT_TRUE(applyFriendsHistory(rows, login, wording, history));
  EXPECT_THAT(texts(), ElementsAre(" earned First Steps.", " 20 credits from the wheel",
                                   " came back to Vantoro: Ondrela.",
                                   " unlocked all of the blocks.", " older"));
  EXPECT_EQ(history[0].facebook_id, "fb9");
  EXPECT_EQ(history[1].facebook_id, "fb17");
  EXPECT_EQ(history[0].game, "Ondrela");

  // Told again, achievements and unlocks are not repeated; wheel prizes and returns are.
  EXPECT_TRUE(applyFriendsHistory(rows, login, wording, history));
  EXPECT_EQ(history.size(), 7U);
  EXPECT_THAT(texts(), ElementsAre(" 20 credits from the wheel", " came back to Vantoro: Ondrela.",
                                   " earned First Steps.", " 20 credits from the wheel",
                                   " came back to Vantoro: Ondrela.",
                                   " unlocked all of the blocks.", " older"));

  wording.usingSingleBlockUnlock = false;
  catalogue.phraseRecords[Language::en].unlockedAllBlocks = "opened every block";
  EXPECT_EQ(historyText(rows[3], "Ondrela", wording), " unlocked Stalls.");
}

TEST(FriendsFeedWording, TheShippedPhrasesReadAsOneSentenceAfterTheName) {
  ContextDriver driver;
  const FeedWording wording{.catalogue = driver.context().catList.startUp()};
  const HistoryRow cameBack{.type = "5", .playerID = "9", .game = 1};
  const HistoryRow wheel{.type = "3", .playerID = "9", .game = 1, .id = 2};
  for (const HistoryRow& row : {cameBack, wheel}) {
    const auto text = historyText(row, "Ondrela", wording);
    ASSERT_TRUE(text) << row.type;
    EXPECT_THAT(*text, testing::StartsWith(" ")) << "the name goes in front";
    EXPECT_THAT(*text, Not(HasSubstr("  ")));
    EXPECT_THAT(*text, Not(HasSubstr(" .")));
  }
  const std::string* edition = wording.catalogue.nicenames.find(cameBack.game);
  ASSERT_TRUE(edition);
  EXPECT_EQ(historyText(cameBack, "Ondrela", wording), " came back to " + *edition + ".");
}

TEST_F(FriendsFeed, IsOnlyForAPlayerOfTheSocialNetwork) {
  login.account.userType = UserType::gameservices;
  EXPECT_FALSE(applyFriendsHistory({{.type = "1", .playerID = "9", .game = 1, .id = 1}}, login,
                                   wording, history));
  EXPECT_THAT(history, IsEmpty());
}

}  // namespace
}  // namespace vantoro
