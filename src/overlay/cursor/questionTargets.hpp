#pragma once

#include <functional>

#include "platform/core/geometry.hpp"
#include "platform/core/numbered.hpp"

namespace vantoro {

/// Something in a question that the cursor can rest on. A function that is empty does not apply.
struct QuestionTarget {
  std::function<Bounds()> bounds;  ///< On the screen.
  std::function<bool()> isActive;  ///< It has come up into its row.
  std::function<void(bool isOn)> highlight;
};

struct QuestionTargets {
  Numbered<QuestionTarget> answers;
  Numbered<QuestionTarget> hints;
  Numbered<QuestionTarget> postQuestion;  ///< Place 3 is only a gap.
};

/// The number of the target that has the focus; the other two are 0.
struct QuestionFocus {
  int currentAnswer = 0;
  int currentHint = 0;
  int currentPostQuestion = 0;

  friend bool operator==(const QuestionFocus&, const QuestionFocus&) = default;
};

}  // namespace vantoro
