#include <algorithm>

#include "app/modules/modules.hpp"
#include "overlay/overlay.hpp"
#include "platform/desktop/desktopSocialNetwork.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "player/player.hpp"
#include "progression/progression.hpp"
#include "progression/strip/buttonStrip.hpp"
#include "screenshots/tour.hpp"
#include "server/server.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/catalogue.hpp"
#include "support/gameServerStandIn.hpp"
#include "support/onlineWorld.hpp"
#include "support/progressStandIn.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/screensDriver.hpp"
#include "support/socialGraphStandIn.hpp"
#include "support/venueDriver.hpp"
#include "venue/venue.hpp"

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

/// Ada answers three seats right before she logs in and three wrong after, which earns her an
/// achievement that the server holds; Bram logs in and does the same. Both come back later.
testing::AssertionResult earnOnline(OnlineWorld& world, GameDriver& ada, GameDriver& bram) {
  const auto play = [](GameDriver& game, std::initializer_list<int> seats, bool isRight) {
    for (const int seat : seats) {
      if (auto opened = openSeat(game, seat); !opened) return opened;
      if (auto answered = isRight ? answerRight(game) : answerWrong(game); !answered)
        return answered;
    }
    game.run(5s);
    return testing::AssertionSuccess();
  };
  testing::AssertionResult step = passWelcome(ada, false);
  if (step) step = play(ada, {1, 2, 3}, true);
  if (step) step = logInFromTheStrip(ada, world.servers.graph, adaID);
  if (step) step = play(ada, {4, 5, 6}, false);
  if (step) step = passWelcome(bram, false);
  if (step) step = logInFromTheStrip(bram, world.servers.graph, bramID);
  if (step) step = play(bram, {1, 2, 3}, false);
  if (step) step = comeBack(ada, 1h);
  if (step) step = comeBack(bram, 1h);
  return step;
}

/// The timeline of a player logged in through the social network: the friend's events and the
/// player's own, as the server holds them.
TEST_P(Tour, TimelineOnline) {
  for (const bool isAda : {true, false}) {
    OnlineWorld world;
    GameDriver other(world.options("phone"));
    GameDriver& game = start(world.options("tablet"));
    ASSERT_TRUE(isAda ? earnOnline(world, game, other) : earnOnline(world, other, game));
    ASSERT_TRUE(openTab(game, TabKind::timeline));
    game.run(3s);
    shoot(isAda ? "timeline-online-ada" : "timeline-online-bram");
  }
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

/// The social graph and the game server, which share Ada, who logs in, and her friends Bram and
/// Cai, who play.
struct SocialWorld {
  explicit SocialWorld(Json seed = Json::object()) {
    seed.set("players", Json::parseOrNull(R"([
      {"id": "21", "salt": "s21",
       "social": {"id": "1002", "name": "Bram Fenn", "first_name": "Bram", "last_name": "Fenn"}},
      {"id": "22", "salt": "s22",
       "social": {"id": "1003", "name": "Cai Brook", "first_name": "Cai", "last_name": "Brook"}}
    ])"));
    server.seed(seed);
    progress.seed(seed);
    graph.seed(seed);
    graph.addPerson({.id = "1001", .name = "Ada Quill", .friends = {"1002", "1003"}});
  }

  TestOptions options() const {
    Json settings = server.settings();
    settings.merge(graph.settings());
    return {.settings = settings, .addServices = [](Platform& platform) {
              platform.services.social = makeDesktopSocialNetwork(platform);
            }};
  }

  /// Ada enters the code that the game shows; true once she is registered and her friends'
  /// pictures are in.
  bool approve(GameDriver& game) {
    const LoginState& login = game.context().login;
    return game.waitFor("cancel") && graph.approve(*graph.lastUserCode(), "1001") &&
           game.runUntil(
               [&] {
                 return login.social.quizFriendsTable.size() == 2 &&
                        std::ranges::all_of(login.social.quizFriendsTable, &FriendRecord::hasPhoto);
               },
               20s);
  }

  GameServerStandIn server;
  GameServerProgress progress{server};
  SocialGraphStandIn graph;
};

/// A new player logs in from the strip's button: the code to enter elsewhere, then the strip
/// without the button.
TEST_P(Tour, SocialLogInFromTheStrip) {
  SocialWorld world;
  GameDriver& game = start(world.options());
  startSavedGame(game, {.seatsFilled = 12});
  const auto button = game.modules().progression->strip.getButton(StripButtonType::login);
  ASSERT_TRUE(button) << "The strip offers to log in.";
  game.tap(button);
  ASSERT_TRUE(game.waitFor("cancel"));
  game.run(800ms);
  shoot("social-login-from-strip");
  ASSERT_TRUE(world.approve(game));
  ASSERT_TRUE(game.runUntil(
      [&] { return !game.modules().progression->strip.getButton(StripButtonType::login); }, 10s));
  game.run(2s);
  shoot("strip-after-login");
}

/// A new player logs in from the scores page, which offers it in place of the friends' scores
/// but on a television, and then sees them.
TEST_P(Tour, SocialLogInFromTheIncentivePage) {
  SocialWorld world(Json::parseOrNull(
      R"({"scores": [{"player_id": "21", "total": 140}, {"player_id": "22", "total": 35}]})"));
  GameDriver& game = start(world.options());
  startSavedGame(game, {.seatsFilled = 12});
  ASSERT_TRUE(openTab(game, TabKind::scores));
  // A television logs in by code from the strip alone.
  if (isTelevision()) {
    EXPECT_FALSE(game.find("incentLogIn"));
    return;
  }
  ASSERT_TRUE(game.waitFor("incentLogIn"));
  game.run(1s);
  shoot("scores-incentive");
  game.find("incentLogIn")->firePress();
  ASSERT_TRUE(game.waitFor("cancel"));
  game.run(800ms);
  shoot("social-login-from-incentive");
  ASSERT_TRUE(world.approve(game));
  ASSERT_TRUE(game.runUntil([&] { return game.player().friendsScores.size() >= 3; }, 30s));
  ASSERT_TRUE(openTab(game, TabKind::scores));
  game.run(3s);
  shoot("scores-after-login");
}

/// A log-in by code as a new player would make it, with two friends who play and have just
/// answered, whose pictures come from the graph; then a log-out in the settings.
TEST_P(Tour, SocialLogInBringsFriendsPicturesAndLogsOut) {
  // Seats in view of the camera as the venue opens.
  const int seat = isTelevision() ? 14 : 120;
  SocialWorld world(Json::object(
      {{"activity",
        Json::array({Json::object({{"player_id", "21"}, {"seat", seat}, {"result", 2}}),
                     Json::object({{"player_id", "22"}, {"seat", seat + 1}, {"result", 1}})})}}));
  GameDriver& game = start(world.options());
  startSavedGame(game, {.seatsFilled = 12});

  game.modules().server.remoteConnect->logInToFacebook(false);
  ASSERT_TRUE(world.approve(game));
  const LoginState& login = game.context().login;
  ASSERT_TRUE(game.runUntil([&] { return !world.server.calls("getFriendsHistory").empty(); }, 20s));
  game.run(3s);
  EXPECT_FALSE(game.find("login")) << "The strip offers to log in no more.";
  // Close to the friends' bubbles, whose pictures are the graph's, where they are in view.
  if (game.runUntil([&] { return !game.findAll("bubble").empty(); }, 5s)) {
    game.doubleTap(game.findAll("bubble")[0]->contentBounds().center());
    game.run(3s);
  }
  shoot("social-friends-pictures");

  ASSERT_TRUE(openTab(game, TabKind::settings));
  ASSERT_TRUE(game.waitFor("logOutSocial"));
  game.tap("logOutSocial");
  ASSERT_TRUE(game.runUntil([&] { return !login.account.hasLoggedIn; }, 10s));
  game.run(1s);
  shoot("settings-logged-out");
}

/// What a phone's share sheet would show of what it was handed: the picture, the text and the link.
void showSharedItems(GameDriver& game, const ShareItems& items) {
  const Bounds area = game.visibleBounds();
  const double width = 0.8 * std::min(area.width(), area.height());
  auto sheet = game->stage.root().add<Group>({.position = area.center(), .name = "inviteSheet"});
  sheet->add<Rect>({.size = {width, 1.2 * width}, .color = Color::white(), .cornerRadius = 24});
  if (items.picture) {
    sheet->add<Image>({.file = items.picture->name,
                       .size = Vec2{0.9 * width, 0.45 * width},
                       .position = {0, -0.32 * width},
                       .directory = items.picture->directory});
  }
  sheet->add<Text>({.text = items.text + items.link,
                    .fontSize = 0.035 * width,
                    .position = {0, 0.05 * width},
                    .anchor = {0.5, 0},
                    .color = Color::black(),
                    .width = 0.9 * width,
                    .align = TextAlign::center});
}

/// After the log-in: the friend bonus counts the friends who play, its invitation goes to the
/// share sheet, and a question shows how long each friend took over it.
TEST_P(Tour, FriendsBonusInvitationAndTimes) {
  SocialWorld world(Json::parseOrNull(R"({
      "times": [
        {"question": 13, "player_id": "21", "seconds": 4},
        {"question": 13, "player_id": "22", "seconds": 9}],
      "activity": [
        {"player_id": "21", "seat": 12, "result": 2},
        {"player_id": "22", "seat": 13, "result": 1}]})"));
  TestOptions options = world.options();
  // The edition's store pages, which an invitation names.
  options.settings.merge(Json::object({{"iOSURLPrefix", "https://apps.example.com/id"},
                                       {"iTunesID", "1041"},
                                       {"googleURLPrefix", "https://play.example.com/details?id="},
                                       {"bundleID", "com.example.ondrela"},
                                       {"amazonURLPrefix", "https://shop.example.com/dp/"},
                                       {"amazonAsin", "B0ONDRELA"},
                                       {"inviteLink", "https://get.example.com/ondrela"}}));
  GameDriver& game = start(std::move(options));
  startSavedGame(game, {.seatsFilled = 12});
  game.modules().server.remoteConnect->logInToFacebook(false);
  ASSERT_TRUE(world.approve(game));
  ASSERT_TRUE(game.runUntil([&] { return !world.server.calls("getFriendsHistory").empty(); }, 20s));
  game.run(3s);

  game.modules().venue->callInfoPopUp(InfoPopupKind::friendBonus, "");
  game.run(8s);
  shoot("friend-bonus-social");
  if (!isTelevision()) {
    game.tap("invite");
    game.run(1s);
    const std::vector<ShareItems>& shared = game.fakes.shareSheet.shared;
    ASSERT_EQ(shared.size(), 1U);
    showSharedItems(game, shared.back());
    game.run(100ms);
    shoot("invite-sheet");
    game.fakes.shareSheet.finish(ShareResult::sent);
    game.find("inviteSheet")->remove();
  }
  ASSERT_TRUE(closeHostPopup(game));
  game.run(1s);

  ASSERT_TRUE(openSeat(game, 13));
  ASSERT_TRUE(waitForCountdown(game));
  ASSERT_TRUE(game.waitFor("friendMarkers"));
  game.run(2s);
  shoot("question-friends-times");
}

}  // namespace
}  // namespace vantoro
