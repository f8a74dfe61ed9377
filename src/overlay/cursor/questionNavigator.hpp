#pragma once

#include "overlay/cursor/questionTargets.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

class CursorHand;
class RemoteKeys;
struct Context;
struct QuestionGrid;

/// The cursor in a question: on its answers, its hints and the buttons that follow a picture.
class QuestionNavigator {
public:
  explicit QuestionNavigator(const Context& context);

  /// All 0 until the cursor has been in a question.
  QuestionFocus focus;

  /// They hold until the next call, so hand over an empty set before their buttons go.
  void setTargets(QuestionTargets targets);

  /// False for a moment after preventSelectAnswer(), so that a second press cannot choose again.
  bool getCanSelectAnswer() const { return !selectLock_.isActive(); }
  void preventSelectAnswer();

  void step(RemoteKeys& keys, CursorHand& hand);

private:
  const QuestionTarget* targetOf(QuestionFocus place) const;
  QuestionGrid grid() const;
  void moveHighlight();
  void aim(CursorHand& hand) const;

  const Context& context_;
  QuestionTargets targets_;
  QuestionFocus highlighted_;
  Task selectLock_;
  Scope scope_;
};

}  // namespace vantoro
