#include "app/modules/modules.hpp"
#include "platform/json/json.hpp"
#include "screenshots/tour.hpp"
#include "support/gameServerSaves.hpp"
#include "support/gameServerStandIn.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

using Kind = GameServerFault::Kind;

/// The server outlives every game of the tour, which may still be calling it as it closes.
GameServerStandIn& server() {
  static GameServerStandIn standIn;
  return standIn;
}

TEST_P(Tour, CheckInSaveChoice) {
  GameServerStandIn& standIn = server();
  standIn.misbehave("createPlayer", {});
  // Another device has filled a block that this one has not, and moved the save on to version 7.
  standIn.seed(Json::parseOrNull(R"({"players": [{"id": "17", "salt": "pepper-and-salt",
      "networkID": "gp-7", "saveVersion": 7, "save": {"achievements": {"3": true}}}]})"));
  GameDriver& game = start({.settings = standIn.settings()});
  startSavedGame(game, {.seatsFilled = 12, .logIn = logInAsNetworkPlayer});
  ASSERT_TRUE(game.runUntil([&] { return !game.alertText().empty(); }, 15s));
  game.run(500ms);
  shoot("save-choice");
}

TEST_P(Tour, CheckInFailed) {
  GameServerStandIn& standIn = server();
  standIn.misbehave("createPlayer", {Kind::httpError, 503});
  GameDriver& game = start({.settings = standIn.settings()});
  startSavedGame(game, {.seatsFilled = 12, .logIn = logInAsNetworkPlayer});
  game.run(3s);
  shoot("reconnect-code");
}

}  // namespace
}  // namespace vantoro
