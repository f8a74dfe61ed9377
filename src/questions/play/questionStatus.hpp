#pragma once

#include <optional>
#include <string>

#include "seating/seatingPlan.hpp"

namespace vantoro {

/// What the question flow lets the rest of the game know, through its `QuestionState` queries.
/// The flow holds it and lends it to the open question, and no one else writes it.
struct QuestionStatus {
  std::optional<int> currentQuestion;  ///< The seat of the open or the last question.
  bool isAdTokenQuestion = false;      ///< Of the open question.
  bool didJustAnswerQuestionCorrectly = false;
  std::string correctlyAnsweredSeatName;
  std::optional<int> lastCorrectAnswer;

  /// Tells the venue, rebuilt after the close, which seat to fill.
  void answeredRight(const SeatRecord& seat) {
    lastCorrectAnswer = seat.number;
    didJustAnswerQuestionCorrectly = true;
    correctlyAnsweredSeatName = seat.name;
  }
};

}  // namespace vantoro
