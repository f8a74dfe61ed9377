#pragma once

#include <string>

namespace vantoro {

class GameServerStandIn;
class Json;
struct GameServerCall;
struct GameServerData;
struct LoginState;

/// Registers the players and keeps their saves: "createPlayer" finds the player by id, or a new
/// device by the network's id, answers the save with its version, and makes a player whom it does
/// not know; "updatePlayer" keeps the save that it is sent.
void handleSaves(GameServerStandIn& server);

/// What "updatePlayer" does with the save that it is sent: keeps it, with its version, as the
/// player's, which the next "createPlayer" of any of their devices answers.
Json keepSentSave(const GameServerCall& call, GameServerData& data);

/// A save seeded by name, as the server keeps it by slot: {"creditData": {...}, "achievements":
/// {...}, "answers": [code, ...], "lockTimes": {seat: second}, "unlockData": {...}, "filledRows":
/// [[seats remaining, filled, total seats], ...]}. A missing kind is missing from the save.
Json seededSave(const Json& save);

/// Logs in as a game network's player with the id "gp-7", whose save on this device was last agreed
/// with the server at version 3: the player that a seed names {"networkID": "gp-7"}.
void logInAsNetworkPlayer(LoginState& login);

/// Logs in as Ada, "1001" on the social network and player "30" of the game server, with the
/// given token.
void logInAsSocialPlayer(LoginState& login, const std::string& token);

/// A random salt for a new player.
std::string newSalt();

}  // namespace vantoro
