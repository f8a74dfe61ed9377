#include "questions/text/textQuestionView.hpp"

#include "overlay/overlay.hpp"
#include "player/player.hpp"
#include "questions/play/openQuestion.hpp"
#include "questions/questionModules.hpp"
#include "questions/text/panelLayout.hpp"
#include "shared/view.hpp"

namespace vantoro {

TextQuestionView::TextQuestionView(const QuestionModules& game, OpenQuestion& question)
    : game_(game),
      question_(question),
      touch_(game, question),
      root_(game.context.stage.root().add<Group>({.name = "question"})),
      blocker_(addScreenBlocker(game.context, *root_)),
      content_(root_->add<Group>({.position = {game.context.screen.W, 0}})),
      strip_(game.context, game.overlay, *content_, question.countdown(),
             question.isAdTokenQuestion()),
      panel_(game.context, *content_, question.record(),
             categoryLabel(question.record().cat, question.seat().number)),
      hints_(game.context, *content_, question, game.player.consumableData,
             [this](Hint hint) { touch_.tapHint(hint); }),
      scope_(game.context.scheduler) {
  TextQuestionView::layOut();
  panel_.showMarks(question.marks(), /*isAnimated=*/false);
  for (int answer = 1; answer <= answersPerQuestion; ++answer) {
    panel_.face(answer)->onTouch([this, answer](const TouchEvent& event) {
      Rect& face = *panel_.face(answer);
      touch_.touchAnswer(answer, face, face.contentBounds(), event);
      return true;
    });
  }
  followQuestion();

  game.context.sound.play(Sfx::popupSlide, {.volume = slideVolume});
  scope_.transition(content_,
                    {.x = 0, .time = QuestionRules::slideInTime, .easing = easing::outExpo});
}

void TextQuestionView::followQuestion() {
  scope_.everyFrame(
      [this](const FrameEvent&) { strip_.drawBar(question_.barShare(), question_.barFlash()); });
  scope_.listen(question_.started, [this] {
    if (question_.wasAlreadyRight()) dismissOnTouch();
  });
  scope_.listen(question_.ticked, [this] { strip_.tick(); });
  scope_.listen(question_.hintRevealed, [this](Hint hint) {
    game_.context.sound.play(Sfx::fizzCollect);
    hints_.slideInHint(hint);
  });
  scope_.listen(question_.hintUsed, [this](Hint, QuestionControl) {
    panel_.showMarks(question_.marks(), /*isAnimated=*/true);
    hints_.refresh();
  });
  scope_.listen(question_.heldAnswerChanged, [this] { fadeAnswers(); });
  scope_.listen(question_.answerChosen, [this](int answer) {
    fadeAnswers();
    panel_.pulse(answer, question_.control());
  });
  scope_.listen(question_.decided, [this](QuestionOutcome outcome) { showOutcome(outcome); });
}

QuestionTargets TextQuestionView::targets() const {
  const auto boundsOf = [](Ref<Rect> face) { return [face] { return face->contentBounds(); }; };
  QuestionTargets targets;
  for (int answer = 1; answer <= answersPerQuestion; ++answer) {
    targets.answers.append({boundsOf(panel_.face(answer))});
  }
  for (const Hint hint : allHints) {
    targets.hints.append(
        {boundsOf(hints_.face(hint)), [this, hint] { return question_.isAvailable(hint); }});
  }
  return targets;
}

void TextQuestionView::layOut() {
  const PanelLayout layout = PanelLayout::of(game_.context);
  strip_.layOut();
  strip_.drawBar(question_.barShare(), question_.barFlash());
  panel_.layOut(layout);
  hints_.layOut(layout);
}

void TextQuestionView::dismissOnTouch() {
  blocker_->toFront();
  onPress(*blocker_, [this] { dismissed.emit(); });
}

void TextQuestionView::fadeAnswers() {
  for (int answer = 1; answer <= answersPerQuestion; ++answer) {
    panel_.fadeAnswer(answer, answerOpacity(question_, answer));
  }
}

void TextQuestionView::showOutcome(QuestionOutcome outcome) {
  fadeAnswers();
  panel_.showMarks(question_.marks(), /*isAnimated=*/true);
  if (outcome == QuestionOutcome::timedOut || outcome == QuestionOutcome::left) {
    strip_.hideBar();
  } else if (question_.earnsRefund()) {
    strip_.hideTip();
  } else {
    strip_.fadeOut();
  }
}

void TextQuestionView::slideOut() {
  content_->cancelTransitions();
  scope_.transition(
      content_, {.x = -game_.context.screen.W, .time = slideOutTime, .easing = easing::outExpo});
}

void TextQuestionView::drawFriendMarkers(const std::vector<FriendTimeRow>& rows) {
  strip_.drawFriendMarkers(rows);
}

Numbered<Bounds> TextQuestionView::getHintRects() const {
  return PanelLayout::of(game_.context).hints;
}

ShareFrameLayout TextQuestionView::shareFrameLayout() const {
  const Bounds screen = game_.context.screen.bounds();
  const double footerTop = PanelLayout::of(game_.context).answers[answersPerQuestion].yMax;
  return {.header = {screen.xMin, screen.yMin, screen.xMax, screen.yMin + screen.height() / 7},
          .headerPicture = "images/themeBar.png",
          .headerPictureShare = 0.9,
          .footer = {screen.xMin, footerTop, screen.xMax, screen.yMax}};
}

}  // namespace vantoro
