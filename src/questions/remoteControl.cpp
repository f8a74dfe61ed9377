/*
 * Turns a press of the centre key into an answer, a hint, a closing button or a dismissal, by the
 * question's state and the cursor's focus. The constructor also listens to the question for one of
 * two behaviours: with post-question buttons the focus moves to the next button, without them the
 * cursor fades out. The question and the view are held by reference, so they must outlive this
 * object.
 */
#include "questions/remoteControl.hpp"

#include "questions/modules/questionCursor.hpp"
#include "questions/modules/questionHost.hpp"
#include "questions/modules/questionModules.hpp"
#include "questions/picture/pictureLayout.hpp"
#include "questions/play/openQuestion.hpp"
#include "questions/view/questionView.hpp"
#include "shared/device/sound.hpp"
#include "shared/state/context.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds focusDelayAfterInstantWin = 3s;

}  // namespace

RemoteControl::RemoteControl(const QuestionModules& game, OpenQuestion& question,
                             QuestionView& view)
    : game_(game), question_(question), view_(view), scope_(game.context.scheduler) {
  question.rules().hasPostQuestionButtons ? followPictureQuestion() : followTextQuestion();
}

/// The hand leaves as soon as a verdict has nothing more to show.
void RemoteControl::followTextQuestion() {
  scope_.listen(question_.decided, [this](QuestionOutcome) {
    // With a refund due the hand stays at the verdict and goes when the drain starts; if no answer
    // was chosen, neither event fades it.
    if (question_.lastSelectedAnswer() && !question_.earnsRefund()) game_.cursor.fadeOut();
  });
  scope_.listen(question_.drainStarted, [this](Milliseconds) {
    if (question_.lastSelectedAnswer()) game_.cursor.fadeOut();
  });
}

void RemoteControl::followPictureQuestion() {
  // Known already at construction, so the focus moves at once rather than on an event.
  if (question_.wasAlreadyRight()) focusNextButton();
  scope_.listen(view_.postQuestionRowArrived, [this] { focusNextButton(); });
  scope_.listen(question_.decided, [this](QuestionOutcome outcome) {
    if (outcome != QuestionOutcome::instantWin) return;
    scope_.after(focusDelayAfterInstantWin, [this] { focusNextButton(); });
  });
}

void RemoteControl::focusNextButton() const {
  game_.cursor.setFocus({.currentPostQuestion = static_cast<int>(PostQuestionPlace::next)});
}

void RemoteControl::tapCenterButton() {
  QuestionCursor& cursor = game_.cursor;
  const QuestionFocus focus = cursor.focus();
  // An answer is tried before a hint. With `currentAnswer` at 2 but selecting barred, the press
  // falls through to the tests below.
  if (question_.isRunning() && focus.currentAnswer > 0 && cursor.getCanSelectAnswer()) {
    game_.host.removeTutorialPointer();
    // Selecting is barred only once the question has accepted the choice.
    if (question_.choose(focus.currentAnswer, QuestionControl::remote))
      cursor.preventSelectAnswer();
  } else if (question_.isRunning() && focus.currentHint > 0) {
    game_.host.removeTutorialPointer();
    question_.useHint(static_cast<Hint>(focus.currentHint), QuestionControl::remote);
  } else if (question_.rules().hasPostQuestionButtons) {
    if (focus.currentPostQuestion > 0) view_.pressPostQuestionButton(focus.currentPostQuestion);
  } else if (question_.wasAlreadyRight() || question_.outcome() == QuestionOutcome::instantWin) {
    game_.context.sound.play(Sfx::cancel);
    view_.dismissed.emit();
  }
}

}  // namespace vantoro
