#pragma once

#include <optional>

#include "shared/kinds/questionOutcome.hpp"

namespace vantoro {

/// How a seat's question ended, which is all that Player::recordEnding() needs to work out what
/// the ending leaves behind.
struct QuestionEnding {
  int seat = 0;
  QuestionOutcome outcome = QuestionOutcome::none;
  std::optional<int> answer;  ///< The answer chosen, for a right or a wrong verdict.
  int correctAnswer = 0;      ///< For a right answer and an instant win.
  int refund = 0;             ///< Still to be paid for a right answer, when a stop cut it short.
};

}  // namespace vantoro
