#pragma once

#include "platform/display/scope.hpp"
#include "questions/play/touchControl.hpp"
#include "questions/text/hintRow.hpp"
#include "questions/text/questionPanel.hpp"
#include "questions/text/slidingLayer.hpp"
#include "questions/text/timerStrip.hpp"
#include "questions/view/questionView.hpp"

namespace vantoro {

enum class QuestionOutcome;

/// A text question: the timer strip, the card with its answers, and the hints. It slides in from
/// the right as it is made.
class TextQuestionView : public QuestionView {
public:
  TextQuestionView(const QuestionModules& game, OpenQuestion& question);

  void layOut() override;
  void slideOut() override;
  void updateHintBadges() override { hints_.refresh(); }
  void drawFriendMarkers(const std::vector<FriendTimeRow>& rows) override;
  Numbered<Bounds> getHintRects() const override;
  QuestionTargets targets() const override;

  Popup& popup() override { return layer_.popup(); }
  Group& group() const override { return layer_.root(); }
  ShareFrameLayout shareFrameLayout() const override;
  void showHintButtons(bool areShown) override { hints_.group().isVisible = areShown; }

private:
  void followQuestion();
  void dismissOnTouch();
  void fadeAnswers();
  void showOutcome(QuestionOutcome outcome);

  const QuestionModules& game_;
  OpenQuestion& question_;
  TouchControl touch_;
  SlidingLayer layer_;
  TimerStrip strip_;
  QuestionPanel panel_;
  HintRow hints_;
  Scope scope_;
};

}  // namespace vantoro
