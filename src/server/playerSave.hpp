#pragma once

#include <string_view>

#include "platform/json/json.hpp"
#include "player/tables/seatProgress.hpp"

namespace vantoro {

class Player;
struct Context;

/// The server's number for the four marks of one seat: 5 for an untried seat, 1 to 4 for a right
/// answer D to A, and 6 to 19 for the mixes of wrong and untried. Marks that the table cannot name
/// (a right answer beside a wrong one) go as an untried seat.
int answerCode(const AnswerMarks& marks);

/// One code per seat, from seat 1 on.
Json encodeSeatAnswers(const SeatAnswers& answers);

/// The whole save as the methods that carry it send it, each value read now. `method` names the
/// method in the record. The unlock record is the one last written, not the one in memory.
Json playerSaveFields(const Context& context, const Player& player, std::string_view method);

}  // namespace vantoro
