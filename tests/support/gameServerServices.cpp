#include "support/gameServerServices.hpp"

#include <sstream>

#include "support/gameServerStandIn.hpp"

namespace vantoro {
namespace {

Json friendsWhoPlay(const GameServerCall& call, const GameServerData& data) {
  Json ids = Json::array();
  Json players = Json::array();
  Json firstNames = Json::array();
  Json lastNames = Json::array();
  // Splits at commas, so "1001,1002" asks for two ids, and an id asked for twice is answered
  // twice.
  std::istringstream asked(call.field("friendsStr"));
  for (std::string socialID; std::getline(asked, socialID, ',');) {
    for (const auto& [id, player] : data.players) {
      // An empty piece, as between two commas, would otherwise match players without a network id.
      if (socialID.empty() || player.networkID != socialID) continue;
      // The four columns grow together, so one index means the same friend in each.
      ids.append(socialID);
      players.append(id);
      // A player seeded without the social network's names is "Player <id>".
      firstNames.append(player.firstName.empty() ? "Player" : player.firstName);
      lastNames.append(player.lastName.empty() ? id : player.lastName);
    }
  }
  // With nobody found the columns are left out altogether, not sent empty.
  if (ids.empty()) return Json::object();
  return Json::object({{"quiz_friends", ids},
                       {"quiz_friends_player_id", players},
                       {"quiz_friends_firstname", firstNames},
                       {"quiz_friends_lastname", lastNames}});
}

Json taken(const GameServerCall&, GameServerData&) {
  return Json::object({{"response", "ok"}});
}

}  // namespace

void handleServices(GameServerStandIn& server) {
  server.handle("updateFriends", friendsWhoPlay);
  server.handle("getLatestVersion", [](const GameServerCall&, GameServerData& data) {
    return Json::object({{"version", data.latestVersion}});
  });
  for (const char* method : {"postScore", "postPicPurchase", "ping"}) server.handle(method, taken);
}

}  // namespace vantoro
