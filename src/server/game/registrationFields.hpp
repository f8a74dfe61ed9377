#pragma once

namespace vantoro {

class Json;
class Player;
struct Context;

/// What a registration sends: the whole save, how the player logs in, and the token, which goes in
/// clear only until the server has accepted the player.
Json createPlayerFields(const Context& context, const Player& player);

}  // namespace vantoro
