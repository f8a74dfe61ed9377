#pragma once

#include <functional>
#include <optional>

#include "platform/display/scope.hpp"
#include "questions/bank/questionRecord.hpp"
#include "questions/play/countdown.hpp"
#include "questions/text/questionPanel.hpp"
#include "questions/text/slidingLayer.hpp"
#include "questions/text/timerStrip.hpp"

namespace vantoro {

struct CommunityQuestion;
struct QuestionModules;

/// One community question, against a countdown of 15 seconds. It costs nothing, has no hints and
/// locks nothing; running out of time and the back key count as a wrong answer.
class UgcQuestionPopup {
public:
  /// `onAnswered` is called once the question has left the screen, and may destroy it.
  UgcQuestionPopup(const QuestionModules& game, const CommunityQuestion& question, int position,
                   std::function<void(bool isRight)> onAnswered);

private:
  void layOut();
  void start();
  void tick(Milliseconds frameTime);
  void choose(int answer);
  void judge(int answer);
  void leaveAfter(Milliseconds delay, bool isRight);

  const Context& context_;
  QuestionRecord record_;
  std::function<void(bool)> onAnswered_;
  Countdown countdown_;
  SlidingLayer layer_;
  TimerStrip strip_;
  QuestionPanel panel_;
  Task ticking_;
  Scope scope_;
};

}  // namespace vantoro
