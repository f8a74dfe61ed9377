#pragma once

#include <optional>

#include "seating/answerMarks.hpp"

// The game server keeps the four answer marks of a seat as one number, 1 to 19.

namespace vantoro {

/// The code of an untried seat, which also stands for marks that have none of their own (a right
/// answer beside a wrong one).
inline constexpr int untriedAnswerCode = 5;

int encodeSeatAnswer(const AnswerMarks& marks);
/// Nothing for a number that is no code.
std::optional<AnswerMarks> decodeSeatAnswer(int code);

}  // namespace vantoro
