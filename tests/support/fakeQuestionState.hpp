#pragma once

#include <optional>
#include <string>

#include "shared/state/questionState.hpp"

namespace vantoro {

/// A question state that a test sets as it likes, to attach in the question flow's place.
struct FakeQuestionState final : QuestionState {
  std::optional<int> currentQuestion() const override { return seat; }
  std::optional<int> currentlyActiveQuestion() const override { return seat; }
  bool startedQuestionTimer() const override { return isCountingDown; }
  bool isAdTokenQuestion() const override { return false; }
  bool didJustAnswerQuestionCorrectly() const override { return false; }
  const std::string& correctlyAnsweredSeatName() const override { return rightSeatName; }
  std::optional<int> lastCorrectAnswer() const override { return lastRight; }

  std::optional<int> seat;
  bool isCountingDown = false;
  std::string rightSeatName;
  std::optional<int> lastRight;
};

}  // namespace vantoro
