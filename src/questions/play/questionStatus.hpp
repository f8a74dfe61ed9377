#pragma once

#include <optional>
#include <string>

#include "seating/seatingPlan.hpp"

namespace vantoro {

/// An answer chosen whose verdict is still to come, and what the verdict brings.
struct ChosenAnswer {
  int answer = 0;
  int correctAnswer = 0;
  int refund = 0;  ///< Of a right answer.
};

/// What the question flow lets the rest of the game know, through its `QuestionState` queries.
/// The flow holds it and lends it to the open question, and no one else writes it.
struct QuestionStatus {
  std::optional<int> currentQuestion;  ///< The seat of the open or the last question.
  bool isAdTokenQuestion = false;      ///< Of the open question.
  bool didJustAnswerQuestionCorrectly = false;
  std::string correctlyAnsweredSeatName;
  std::optional<int> lastCorrectAnswer;
  /// The seat whose question has not ended yet. The profile keeps it, so that the next start can
  /// end a question that a stop cut short.
  std::optional<int> currentlyActiveQuestion;
  /// Of the question of currentlyActiveQuestion. The profile keeps it with the seat, so that the
  /// next start gives the verdict that a stop cut short.
  std::optional<ChosenAnswer> chosenAnswer;
  bool startedQuestionTimer = false;  ///< The countdown runs and takes answers and hints.
  /// The question of currentlyActiveQuestion was cut short, and the venue's next entry is to end
  /// it as a wrong answer.
  bool forceQuitQuestion = false;
  /// The venue took the price of the first question before the host explained it, so that the
  /// question charges nothing as it opens.
  bool hasAlreadyDeductedFirstQuestion = false;

  /// Tells the venue, rebuilt after the close, which seat to fill.
  void answeredRight(const SeatRecord& seat) {
    lastCorrectAnswer = seat.number;
    didJustAnswerQuestionCorrectly = true;
    correctlyAnsweredSeatName = seat.name;
  }
};

}  // namespace vantoro
