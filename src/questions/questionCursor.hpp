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
};

/// What a question asks of the remote control's cursor. Without a cursor nothing has the focus.
class QuestionCursor {
public:
  virtual ~QuestionCursor() = default;

  /// The targets hold until the next call; an empty set follows every question.
  virtual void setTargets(QuestionTargets targets) = 0;
  virtual QuestionFocus focus() const = 0;
  virtual void setFocus(QuestionFocus focus) = 0;
  virtual bool getCanSelectAnswer() const = 0;
  virtual void preventSelectAnswer() = 0;
  virtual void fadeOut() = 0;
  /// The cursor goes back to the venue.
  virtual void resetAnswer() = 0;
};

}  // namespace vantoro
