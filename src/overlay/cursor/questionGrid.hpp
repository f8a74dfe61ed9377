#pragma once

#include "overlay/cursor/questionTargets.hpp"

namespace vantoro {

/// Where the arrows take the focus in a question. A step is -1, 0 or 1.
struct QuestionGrid {
  static constexpr int fiftyFifty = 2;
  static constexpr int instantWin = 3;

  /// The answers stand in a column, and not two by two.
  bool isPictureQuiz = false;
  bool isCountingDown = false;
  bool hasFiftyFifty = false;
  bool hasInstantWin = false;
  bool hasPostQuestionRow = false;

  QuestionFocus moved(QuestionFocus focus, int horizontal, int vertical) const;

private:
  QuestionFocus sideways(QuestionFocus focus, int step) const;
  QuestionFocus alongSquare(QuestionFocus focus, int step) const;
  QuestionFocus alongColumn(QuestionFocus focus, int step) const;
};

}  // namespace vantoro
