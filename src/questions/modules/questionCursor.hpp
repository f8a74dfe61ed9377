#pragma once

#include "overlay/cursor/questionTargets.hpp"

namespace vantoro {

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
