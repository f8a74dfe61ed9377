#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/easing.hpp"
#include "platform/display/scope.hpp"
#include "questions/play/touchControl.hpp"
#include "questions/text/hintRow.hpp"
#include "questions/text/questionPanel.hpp"
#include "questions/text/slidingLayer.hpp"
#include "questions/text/timerStrip.hpp"
#include "questions/view/questionView.hpp"

namespace vantoro {

enum class QuestionOutcome;
struct PanelLayout;

/// What sets one text question pop-up apart from another. The defaults are the current pop-up's.
struct TextQuestionLook {
  PanelLayout (*layOut)(const Context& context) = nullptr;  ///< PanelLayout::of by default.
  /// On the card; the block's name and the question's number by default.
  std::function<std::string(const OpenQuestion& question)> label;
  /// The ask-a-friend button comes up as the countdown starts, as the others do at their times.
  /// Otherwise it rests in its place from the opening.
  bool slidesInAskFriend = true;
  /// The answers dim as the time runs out.
  bool dimsAnswersAtTimeOut = true;
  /// After an instant win, a finger lifted on the answer that it last held closes the question at
  /// once, and one lifted on another answer brings the answers back to full strength.
  bool closesOnTouchAfterInstantWin = false;
  /// An answer chosen with the remote swells further than one chosen by touch.
  bool swellsMoreForRemote = true;
  PanelLook panel = PanelLook::current();
  /// How a hint's plate comes up into its place.
  Milliseconds hintSlideTime = buttonSlideTime;
  Easing hintSlideEasing = easing::outCubic;
  /// Where an edition has pictures for its text questions, a question shows its own on the card.
  bool showsQuestionPicture = false;
  /// The bands of the still sent to a friend; by default they cover the timer strip and all below
  /// the answers.
  ShareFrameLayout (*shareFrame)(const Context& context, const PanelLayout& layout) = nullptr;
};

/// A text question: the timer strip, the card with its answers, and the hints. It slides in from
/// the right as it is made.
class TextQuestionView : public QuestionView {
public:
  TextQuestionView(const QuestionModules& game, OpenQuestion& question, TextQuestionLook look = {});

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
  void touchAnswer(int answer, const TouchEvent& event);
  void addQuestionPicture();
  PanelLayout panelLayout() const;

  const QuestionModules& game_;
  TextQuestionLook look_;
  OpenQuestion& question_;
  TouchControl touch_;
  SlidingLayer layer_;
  TimerStrip strip_;
  QuestionPanel panel_;
  HintRow hints_;
  std::optional<int> lastHeldAnswer_;  ///< In this question.
  Scope scope_;
};

}  // namespace vantoro
