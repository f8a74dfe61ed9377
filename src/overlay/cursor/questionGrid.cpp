/*
 * Works out where the focus on a question goes for a step sideways or up and down, without
 * changing any state. Answers form a square, odd numbers on the left, or a single column in a
 * picture quiz. A value of 0 means the focus is not in that group.
 */
#include "overlay/cursor/questionGrid.hpp"

namespace vantoro {
namespace {

constexpr int lastAnswer = 4;
constexpr int postQuestionGap = 3;
constexpr int lastPostQuestion = 4;

}  // namespace

QuestionFocus QuestionGrid::moved(QuestionFocus focus, int horizontal, int vertical) const {
  return isPictureQuiz ? sideways(alongColumn(focus, vertical), horizontal)
                       : alongSquare(sideways(focus, horizontal), vertical);
}

QuestionFocus QuestionGrid::sideways(QuestionFocus focus, int step) const {
  if (step == 0) return focus;
  if (focus.currentAnswer > 0 && !isPictureQuiz) {
    const bool isOnTheLeft = focus.currentAnswer % 2 == 1;
    // From 1 a step right gives 2, but from 2 it would leave the square and is ignored.
    if (isOnTheLeft == (step > 0)) focus.currentAnswer += step;
  } else if (focus.currentHint > 0 && (!isPictureQuiz || isCountingDown)) {
    if (step < 0 || hasInstantWin) focus.currentHint = step < 0 ? fiftyFifty : instantWin;
  } else if (focus.currentPostQuestion > 0 && !isCountingDown) {
    int place = focus.currentPostQuestion + step;
    // Skips the gap: left from 4 gives 3 and so 2.
    if (place == postQuestionGap) place += step;
    focus.currentPostQuestion = std::clamp(place, 1, lastPostQuestion);
  }
  return focus;
}

QuestionFocus QuestionGrid::alongSquare(QuestionFocus focus, int step) const {
  if (step == 0) return focus;
  if (focus.currentAnswer == 0) return step < 0 ? QuestionFocus{.currentAnswer = 3} : focus;

  // Rows are two apart: 2 goes down to 4, and 4 to 6, which is past the last answer.
  const int answer = focus.currentAnswer + 2 * step;
  if (answer > lastAnswer) return hasFiftyFifty ? QuestionFocus{.currentHint = fiftyFifty} : focus;
  return answer >= 1 ? QuestionFocus{.currentAnswer = answer} : focus;
}

QuestionFocus QuestionGrid::alongColumn(QuestionFocus focus, int step) const {
  if (step == 0 || focus.currentPostQuestion > 0) return focus;
  if (focus.currentHint > 0) return step < 0 ? QuestionFocus{.currentAnswer = lastAnswer} : focus;

  // No focus yet, or a step up from 1, ends on 1.
  const int answer = std::max(focus.currentAnswer + step, 1);
  if (answer <= lastAnswer) return {.currentAnswer = answer};
  if (isCountingDown) return hasFiftyFifty ? QuestionFocus{.currentHint = fiftyFifty} : focus;
  return hasPostQuestionRow ? QuestionFocus{.currentPostQuestion = lastPostQuestion} : focus;
}

}  // namespace vantoro
