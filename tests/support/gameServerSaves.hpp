#pragma once

#include <string>

namespace vantoro {

class GameServerStandIn;
class Json;

/// Registers the players and keeps their saves: "createPlayer" finds the player by id, or a new
/// device by the network's id, answers the save with its version, and makes a player whom it does
/// not know; "updatePlayer" keeps the save that it is sent.
void handleSaves(GameServerStandIn& server);

/// A save seeded by name, as the server keeps it by slot: {"creditData": {...}, "achievements":
/// {...}, "answers": [code, ...], "lockTimes": {seat: second}, "unlockData": {...}, "filledRows":
/// [[seats remaining, filled, total seats], ...]}. A missing kind is missing from the save.
Json seededSave(const Json& save);

/// A random salt for a new player.
std::string newSalt();

}  // namespace vantoro
