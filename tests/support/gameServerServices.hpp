#pragma once

namespace vantoro {

class GameServerStandIn;

/// The game server's methods about the game and about who plays: "updateFriends" names, of the
/// social ids in `friendsStr`, the players whom it knows by their network's id, in columns;
/// "getLatestVersion" answers the latest version; "postScore", "postPicPurchase" and "ping" are
/// only taken, for a test to read among the calls.
void handleServices(GameServerStandIn& server);

}  // namespace vantoro
