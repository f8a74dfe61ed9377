#pragma once

#include <optional>

#include "seating/answerMarks.hpp"

// The game server keeps the four answer marks of a seat as one number, 1 to 19.

namespace vantoro {

/// The code of an untried seat, which also stands for marks that have none of their own (a right
/// answer beside a wrong one).
inline constexpr int untriedAnswerCode = 5;

/// The server's number for the four marks of one seat: 5 for an untried seat, 1 to 4 for a right
/// answer D to A, and 6 to 19 for the mixes of wrong and untried. Marks that the table cannot name
/// (a right answer beside a wrong one) go as an untried seat.
int answerCode(const AnswerMarks& marks);
/// Nothing for a number that is no code.
std::optional<AnswerMarks> decodeSeatAnswer(int code);

}  // namespace vantoro
