// The game played online, on the virtual clock against every server on this machine: two new
// players log in, one on a tablet through the social network's log-in and one on a television by a
// code entered elsewhere, become friends, see each other's scores, times and activity, and one of
// them fills the house. After each step the test looks at what the players see and at what the
// servers hold.

#include <gmock/gmock.h>

#include <algorithm>

#include "app/modules/modules.hpp"
#include "platform/desktop/desktopSocialNetwork.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "player/player.hpp"
#include "progression/progression.hpp"
#include "progression/strip/buttonStrip.hpp"
#include "server/server.hpp"
#include "server/social/socialLogin.hpp"
#include "shared/state/loginState.hpp"
#include "support/onlineWorld.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/standIns.hpp"
#include "support/touchPlayer.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

TEST(OnlineGame, TwoNewPlayersBecomeFriendsSeeEachOtherPlayAndOneFillsTheHouse) {
  OnlineWorld world;
  StandIns& servers = world.servers;

  // Ada, on a tablet, logs in through the network's own log-in before her first question.
  GameDriver ada(world.options("tablet"));
  ASSERT_TRUE(passWelcome(ada, false));
  ASSERT_TRUE(logInFromTheStrip(ada, servers.graph, adaID));
  const std::optional<GameServerPlayer> adaOnServer = world.playerOf(adaID);
  ASSERT_TRUE(adaOnServer) << "The server registered her.";
  EXPECT_EQ(loginOf(ada).account.userID, adaOnServer->id);
  EXPECT_EQ(loginOf(ada).account.userType, UserType::facebook);
  EXPECT_TRUE(loginOf(ada).social.quizFriendsTable.empty()) << "Bram does not play yet.";
  EXPECT_FALSE(ada.modules().progression->strip.getButton(StripButtonType::login));

  // Bram, on a television, logs in by the code that it shows, and finds Ada there already.
  GameDriver bram(world.options("tv"));
  ASSERT_TRUE(passWelcome(bram, false));
  ASSERT_TRUE(logInFromTheStrip(bram, servers.graph, bramID));
  const std::optional<GameServerPlayer> bramOnServer = world.playerOf(bramID);
  ASSERT_TRUE(bramOnServer);
  EXPECT_NE(bramOnServer->id, adaOnServer->id);
  ASSERT_EQ(loginOf(bram).social.quizFriendsTable.size(), 1U);
  EXPECT_EQ(loginOf(bram).social.quizFriendsTable[0].player_id, adaOnServer->id);
  EXPECT_TRUE(loginOf(bram).social.quizFriendsTable[0].hasPhoto);

  // Bram answers three seats on the television and comes back to the game later.
  for (const int seat : {1, 2, 3}) {
    ASSERT_TRUE(openSeat(bram, seat)) << seat;
    ASSERT_TRUE(answerRight(bram)) << seat;
  }
  ASSERT_TRUE(comeBack(bram, 1h));
  EXPECT_EQ(bram.progress().scores.seatsFilled, 3);
  EXPECT_THAT(world.postedTimes(bramOnServer->id), testing::ElementsAre(1, 2, 3));

  // Ada comes back too: her check-in brings Bram as a friend, with his score and his last seat.
  ASSERT_TRUE(comeBack(ada, 1h));
  ASSERT_EQ(loginOf(ada).social.quizFriendsTable.size(), 1U);
  EXPECT_EQ(loginOf(ada).social.quizFriendsTable[0].player_id, bramOnServer->id);
  ASSERT_TRUE(ada.runUntil(
      [&] {
        return std::ranges::any_of(ada.player().friendsScores, [](const ScoreRow& row) {
          return row.id == bramID && row.total == 3;
        });
      },
      20s))
      << "Ada sees Bram's score.";
  EXPECT_TRUE(ada.runUntil([&] { return bool(ada.find(std::string("bubbleHead") + bramID)); }, 10s))
      << "Ada sees where Bram last sat.";

  // Her first question shows how long Bram took over it.
  TouchPlayer player(ada);
  ASSERT_TRUE(player.settle());
  ASSERT_TRUE(player.openSeat(1));
  ASSERT_TRUE(waitForCountdown(ada));
  EXPECT_TRUE(ada.waitFor("friendMarkers"));
  ASSERT_TRUE(player.answer(true));

  // She plays on to the last seat, answering each through the game.
  const int total = ada.player().seating.venueSeatTotal();
  while (ada.progress().scores.seatsFilled < total) {
    ASSERT_TRUE(player.settle());
    const std::optional<int> seat = player.nextSeat();
    if (!seat) {
      ada.suspendFor(6h);
      continue;
    }
    if (player.credits() < CreditData::creditsToAnswer) {
      ada.suspendFor(2h);
      continue;
    }
    ASSERT_TRUE(player.openSeat(*seat)) << "seat " << *seat;
    ASSERT_TRUE(player.answer(true)) << "seat " << *seat;
    if (ada.progress().scores.seatsFilled == total / 2) {
      ASSERT_TRUE(comeBack(ada, 1h));
      player.follow();
    }
  }
  ada.run(5s);
  ASSERT_TRUE(player.settle());
  EXPECT_TRUE(ada.player().progress().counters.hasShownWinScreen);
  EXPECT_EQ(seatsAnsweredRight(ada), total);

  // What the server holds agrees with the answers: each seat's time once, and the whole house in
  // the save that the next check-in sent.
  std::vector<int> times = world.postedTimes(adaOnServer->id);
  std::ranges::sort(times);
  EXPECT_EQ(std::ranges::adjacent_find(times), times.end()) << "No time was sent twice.";
  EXPECT_EQ(static_cast<int>(times.size()), total);
  ASSERT_TRUE(comeBack(ada, 1h));
  EXPECT_EQ(ada.progress().scores.seatsFilled, total);
  EXPECT_EQ(world.seatsFilledOnServer(adaID), total);
  EXPECT_EQ(world.seatsFilledOnServer(bramID), 3);

  // Bram sees her full house among the scores.
  ASSERT_TRUE(comeBack(bram, 1h));
  EXPECT_TRUE(bram.runUntil(
      [&] {
        return std::ranges::any_of(bram.player().friendsScores, [&](const ScoreRow& row) {
          return row.id == adaID && row.total == total;
        });
      },
      20s));
}

/// A stage of the check-in at which the server goes away, and how it does.
struct LostStage {
  const char* name;
  /// The address of the graph, or the game server's method, that stops answering.
  const char* graphPath = nullptr;
  const char* method = nullptr;
  GameServerFault::Kind kind = GameServerFault::Kind::closeWithoutAnswer;
  /// The check-in fails, and the strip offers to connect again.
  bool isFailure = true;
};

// Whatever stage of the check-in the server is lost at, the player keeps what they played, the
// strip offers to reconnect when the check-in could not end, and once the server is back the next
// check-in brings the friends, with one account and one device on the server.
TEST(OnlineGame, TheServerGoesAwayAndComesBackAtEachStageOfACheckIn) {
  using Kind = GameServerFault::Kind;
  for (const LostStage& stage : {
           LostStage{.name = "the profile", .graphPath = "me"},
           {.name = "the save", .method = "createPlayer"},
           {.name = "the save, with an error", .method = "createPlayer", .kind = Kind::httpError},
           {.name = "the friends", .method = "updateFriends", .isFailure = false},
           {.name = "the friends' news", .method = "getFriendsHistory", .isFailure = false},
       }) {
    SCOPED_TRACE(stage.name);
    OnlineWorld world;
    StandIns& servers = world.servers;
    GameDriver ada(world.options("tablet"));
    ASSERT_TRUE(passWelcome(ada, false));
    ASSERT_TRUE(logInFromTheStrip(ada, servers.graph, adaID));
    for (const int seat : {1, 2}) {
      ASSERT_TRUE(openSeat(ada, seat)) << seat;
      ASSERT_TRUE(answerRight(ada)) << seat;
    }
    // Meanwhile Bram starts to play, and is Ada's friend from her next check-in on.
    servers.gameServer.seed(Json::parseOrNull(R"({"players": [{"id": "77", "salt": "s77",
        "networkID": "1002", "firstName": "Bram"}]})"));

    if (stage.graphPath != nullptr)
      servers.graph.misbehave(stage.graphPath, {GraphFault::Kind::drop});
    if (stage.method != nullptr) servers.gameServer.misbehave(stage.method, {.kind = stage.kind});
    ada.networkPatience = 1s;
    ada.restart(1h);
    ASSERT_TRUE(waitForVenue(ada));
    ada.run(12s);
    const LoginState& login = loginOf(ada);
    EXPECT_EQ(!login.account.checkedInServer, stage.isFailure);
    EXPECT_EQ(bool(ada.modules().progression->strip.getButton(StripButtonType::reconnect)),
              stage.isFailure);
    EXPECT_TRUE(login.account.hasLoggedIn) << "A lost server logs nobody out.";
    EXPECT_EQ(ada.progress().scores.seatsFilled, 2);
    EXPECT_FALSE(login.social.facebookToken.empty()) << "A lost server keeps the token.";

    // The server comes back; the game tries again by itself, or when it is next opened.
    if (stage.graphPath != nullptr) servers.graph.misbehave(stage.graphPath, {});
    if (stage.method != nullptr) servers.gameServer.misbehave(stage.method, {});
    ada.run(12s);
    ada.suspendFor(15s);
    ASSERT_TRUE(ada.runUntil(
        [&] {
          return login.account.checkedInServer && login.social.quizFriendsTable.size() == 1 &&
                 !ada.modules().server.remoteConnect->isCheckingIn();
        },
        30s))
        << login.account.checkedInServer << " friends " << login.social.quizFriendsTable.size()
        << " checking " << ada.modules().server.remoteConnect->isCheckingIn() << " me "
        << servers.graph.requests("me").size() << " create "
        << servers.gameServer.calls("createPlayer").size();
    EXPECT_FALSE(ada.modules().progression->strip.getButton(StripButtonType::reconnect));
    EXPECT_EQ(ada.progress().scores.seatsFilled, 2);
    EXPECT_EQ(seatsAnsweredRight(ada), 2);
    const auto players = servers.gameServer.data().players;
    EXPECT_EQ(std::ranges::count_if(
                  players, [](const auto& entry) { return entry.second.networkID == adaID; }),
              1);
    EXPECT_EQ(world.playerOf(adaID)->devices.size(), 1U);
    EXPECT_EQ(login.account.userID, world.playerOf(adaID)->id);
  }
}

}  // namespace
}  // namespace vantoro
