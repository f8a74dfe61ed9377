/*
 * Translates saves between three forms: named kinds in a seed, JSON text fields in a request, and
 * numbered slots in the kept player. The `slots` table drives both ways in, and answeredSave()
 * turns the kept form into an answer. createPlayer() and keepSentSave() look the player up through
 * findPlayer() and change the GameServerData handed to them.
 */
#include "support/gameServerSaves.hpp"

#include <algorithm>
#include <array>

#include "platform/crypto/crypto.hpp"
#include "shared/state/loginState.hpp"
#include "support/gameServerStandIn.hpp"

namespace vantoro {
namespace {

struct SlotName {
  const char* slot;
  const char* seedName;  ///< In a seed file.
  const char* field;     ///< In a request, as JSON text.
};

// A kind of save that is not listed here is dropped by both sentSave() and seededSave(). Slot "8"
// is left out because answeredSave() fills it with the version.
constexpr std::array<SlotName, 6> slots{{
    {"2", "creditData", "credit_data"},
    {"3", "achievements", "achieve_data"},
    {"4", "answers", "seat_data"},
    {"5", "lockTimes", "times_data"},
    {"6", "unlockData", "unlock_data"},
    {"7", "filledRows", "filled_rows"},
}};

/// The save that a request carries.
Json sentSave(const GameServerCall& call) {
  Json save = Json::object();
  for (const SlotName& slot : slots) {
    // The field holds JSON as text; one that does not parse leaves its slot out of the save.
    if (const auto value = Json::parse(call.field(slot.field))) save.set(slot.slot, *value);
  }
  return save;
}

/// The player's save as an answer's `data`: each slot a list of its value, and the version last.
Json answeredSave(const GameServerPlayer& player) {
  Json data = Json::object();
  // The extra list belongs to the answer alone: a kept "4": [5] goes out as "4": [[5]], and
  // version 3 as "8": [3].
  for (const auto& [slot, value] : player.save.members()) data.set(slot, Json::array({value}));
  data.set("8", Json::array({player.saveVersion}));
  return data;
}

GameServerPlayer* findPlayer(const GameServerCall& call, GameServerData& data) {
  const auto byID = data.players.find(call.field("player_id"));
  if (byID != data.players.end()) return &byID->second;
  const std::string networkID = call.field("facebook_id");
  // Without this check, a request with no network id would match the first player who has none
  // either.
  if (networkID.empty()) return nullptr;
  for (auto& [id, player] : data.players) {
    if (player.networkID == networkID) return &player;
  }
  return nullptr;
}

Json createPlayer(const GameServerCall& call, GameServerData& data) {
  const std::string device = call.field("device_id");
  GameServerPlayer* player = findPlayer(call, data);
  Json reply = Json::object();
  if (player == nullptr) {
    // The size is taken before the insertion, so an empty table gives "1000".
    std::string id = std::to_string(1000 + data.players.size());
    player = &data.players[id];
    *player = {.id = id,
               .salt = newSalt(),
               .networkID = call.field("facebook_id"),
               .firstName = call.field("facebook_firstname"),
               .lastName = call.field("facebook_lastname"),
               .save = sentSave(call),
               .saveVersion = Json(call.field("saveversion")).intOr(0)};
    reply.set("newplayer", 1).set("response", "Game Account Created");
  } else if (!player->save.empty()) {
    // A known player gets the kept save back; the one sent along is ignored, and only updatePlayer
    // replaces it.
    reply.set("data", answeredSave(*player));
  }
  // Each device is listed once, and added before the count below, so a first device is told "1".
  if (std::ranges::count(player->devices, device) == 0) player->devices.push_back(device);
  return reply.set("id", player->id)
      .set("salt", player->salt)
      .set("device_count", std::to_string(player->devices.size()));
}

}  // namespace

Json keepSentSave(const GameServerCall& call, GameServerData& data) {
  GameServerPlayer* player = findPlayer(call, data);
  if (player == nullptr) return Json::object({{"error", "Unknown player"}});
  // Replaces the save as a whole: slots missing from this request are gone afterwards. An
  // unreadable version keeps the old one.
  player->save = sentSave(call);
  player->saveVersion = Json(call.field("saveversion")).intOr(player->saveVersion);
  return Json::object({{"id", player->id}});
}

void handleSaves(GameServerStandIn& server) {
  server.handle("createPlayer", createPlayer);
  server.handle("updatePlayer", keepSentSave);
}

Json seededSave(const Json& save) {
  Json slotted = Json::object();
  for (const SlotName& slot : slots) {
    if (save.has(slot.seedName)) slotted.set(slot.slot, save[slot.seedName]);
  }
  return slotted;
}

std::string newSalt() {
  return crypto::toHex(crypto::randomBytes(8));
}

void logInAsNetworkPlayer(LoginState& login) {
  login.account.userType = UserType::gameservices;
  login.account.hasLoggedIn = true;
  login.account.serverSaveVersion = 3;
  login.gameNetwork.GPUserID = "gp-7";
  login.gameNetwork.GPUserName = "Tess";
  login.gameNetwork.usingGooglePlayGameServices = true;
}

void logInAsSocialPlayer(LoginState& login, const std::string& token) {
  login.account.hasLoggedIn = true;
  login.account.userType = UserType::facebook;
  login.account.userID = "30";
  // The ids here must agree with userID above and facebookID below.
  login.account.linkedSocials = {{.network = UserType::facebook, .id = "1001", .playerID = "30"}};
  login.social.facebookID = "1001";
  login.social.facebookToken = token;
}

}  // namespace vantoro
