#pragma once

#include <string_view>

#include "platform/json/json.hpp"
#include "player/tables/seatProgress.hpp"
#include "server/sync/answerCodes.hpp"

namespace vantoro {

class Player;
struct Context;

/// One code per seat, from seat 1 on.
Json encodeSeatAnswers(const SeatAnswers& answers);

/// The whole save as the methods that carry it send it, each value read now. `method` names the
/// method in the record. The unlock record is the one last written, not the one in memory.
Json playerSaveFields(const Context& context, const Player& player, std::string_view method);

}  // namespace vantoro
