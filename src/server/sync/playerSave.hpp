#pragma once

namespace vantoro {

class Json;
class Player;
struct Context;

/// The whole save as the game server takes it, with who the player is: what a registration and an
/// upload of the save both send. Read afresh at each call.
Json playerSaveFields(const Context& context, const Player& player);

/// What a registration sends besides the save: how the player logs in, and the token, which goes
/// in clear only until the server has accepted the player.
Json createPlayerFields(const Context& context, const Player& player);

}  // namespace vantoro
