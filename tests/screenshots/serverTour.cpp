#include <algorithm>

#include "app/modules/modules.hpp"
#include "overlay/overlay.hpp"
#include "platform/desktop/desktopSocialNetwork.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "player/player.hpp"
#include "screenshots/tour.hpp"
#include "server/server.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/catalogue.hpp"
#include "support/gameServerStandIn.hpp"
#include "support/progressStandIn.hpp"
#include "support/savedGame.hpp"
#include "support/socialGraphStandIn.hpp"

namespace vantoro {
namespace {

/// A player of the social network with two friends who play, whom the game server knows.
void logIn(LoginState& login) {
  login.account = {.userID = "17",
                   .userType = UserType::facebook,
                   .hasLoggedIn = true,
                   .authenticated = true,
                   .salt = "salt",
                   .device_count = "1"};
  login.social.facebookID = "fb17";
  login.social.facebookName = "Ada";
  login.social.quizFriendsTable = {{.id = "fb9", .player_id = "9", .name = "Bo"},
                                   {.id = "fb12", .player_id = "12", .name = "Cy"}};
}

/// The friends' scores come from the server as the venue opens, and tell of themselves with a
/// bubble; a friend's achievement that the server holds then runs along the ticker.
TEST_P(Tour, FriendsScoresAndTimelineFromTheServer) {
  GameServerStandIn server;
  GameServerProgress progress(server);
  GameDriver& game = start({.settings = server.settings()});
  loadSavedGame(game,
                {.seatsFilled = 12,
                 .adjust = [](Player& player) { progressOf(player).install.deviceid = "dev-17"; },
                 .logIn = logIn});

  const Numbered<std::string>& editions = game.context().catList.startUp().servernames;
  int ondrela = 0;
  for (const int number : editions.numbers()) {
    if (editions[number] == "Ondrela") ondrela = number;
  }
  server.seed(Json::object(
      {{"players",
        Json::array({Json::object(
            {{"id", "17"}, {"salt", "salt"}, {"devices", Json::array({"dev-17"})}})})}}));
  progress.seed(
      Json::object({{"scores", Json::array({Json::object({{"player_id", "17"}, {"total", 12}}),
                                            Json::object({{"player_id", "9"}, {"total", 140}}),
                                            Json::object({{"player_id", "12"}, {"total", 35}})})},
                    {"history", Json::array({Json::object({{"type", "1"},
                                                           {"player_id", "9"},
                                                           {"game", ondrela},
                                                           {"time", 1'741'170'000},
                                                           {"server_time", 1'741'170'000},
                                                           {"id", 1}})})}}));
  ASSERT_TRUE(waitForVenue(game));

  ASSERT_TRUE(game.runUntil([&] { return server.calls("getBestScores").size() == 1; }, 120s));
  ASSERT_TRUE(game.runUntil([&] { return game.player().friendsScores.size() == 3; }, 120s));
  EXPECT_TRUE(std::ranges::any_of(game.player().friendsScores, [](const ScoreRow& row) {
    return row.id == "fb9" && row.total == 140;
  }));
  ASSERT_TRUE(game.waitFor("bubble"));
  game.run(1s);
  shoot("friends-scores");

  game.modules().server.remoteConnect->getFriendsHistory(EpochTime(), {});
  HeaderItems& bar = game.modules().overlay->headerItems;
  ASSERT_TRUE(
      game.runUntil([&] { return bar.tickerText().value_or("").starts_with("Bo "); }, 120s));
  game.run(3s);
  shoot("friends-timeline-ticker");
}

TEST_P(Tour, SocialLoginCode) {
  SocialGraphStandIn graph;
  GameDriver& game = start({.settings = graph.settings(), .addServices = [](Platform& platform) {
                              platform.services.social = makeDesktopSocialNetwork(platform);
                            }});
  startSavedGame(game, {.seatsFilled = 12});
  game.modules().server.remoteConnect->logInToFacebook(false);
  ASSERT_TRUE(game.waitFor("cancel"));
  game.run(800ms);
  shoot("social-login-code");
}

}  // namespace
}  // namespace vantoro
