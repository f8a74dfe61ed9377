/*
 * Runs one community question from slide-in to slide-out. The constructor builds the layers and
 * schedules `start`, which begins the per-frame countdown and arms the answers. A press goes
 * through `choose` and `judge` to `leaveAfter`, while a timeout or the back key goes there
 * directly, so each road ends in one call of `onAnswered_`. `ticking_` is the shared switch: it is
 * active only from `start` until the first of these outcomes, and presses or back keys outside
 * that time are ignored.
 */
#include "questions/community/ugcQuestionPopup.hpp"

#include "questions/modules/questionModules.hpp"
#include "questions/text/panelLayout.hpp"
#include "questions/view/questionView.hpp"
#include "server/client/serverTypes.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Seconds ugcTimeLimit = 15s;
// Also the pause after a timeout, when no mark is shown.
constexpr Milliseconds verdictShownFor = 1s;

}  // namespace

// Members are initialised in declaration order, so `record_`, `countdown_` and `layer_` exist
// before the strip and panel that are built from them. A letter that `answerOfLetter` can't read
// makes answer 1 the right one.
UgcQuestionPopup::UgcQuestionPopup(const QuestionModules& game, const CommunityQuestion& question,
                                   int position, std::function<void(bool)> onAnswered)
    : context_(game.context),
      record_{.q = question.q, .o = question.o, .a = answerOfLetter(question.a).value_or(1)},
      onAnswered_(std::move(onAnswered)),
      countdown_(ugcTimeLimit),
      layer_(context_, game.overlay,
             {.name = "ugcQuestion",
              .backSlot = Popup::BackSlot::backButtonFunction,
              .claim = Cover::unlockPopup,
              // Until the next question or the results, so that the venue takes no touch between.
              .keepsBlocker = true,
              .soundOnClose = false,
              .onBack =
                  [this] {
                    if (ticking_.isActive()) leaveAfter(0ms, /*isRight=*/false);
                  }}),
      strip_(context_, game.overlay, layer_.content(), countdown_, /*isAdToken=*/false),
      panel_(context_, layer_.content(), record_, categoryLabel("Community", position)),
      scope_(context_.scheduler) {
  layOut();
  scope_.listen(context_.screen.orientationChanged, [this](Orientation) { layOut(); });
  scope_.after(QuestionRules::slideInTime, [this] { start(); });
}

void UgcQuestionPopup::layOut() {
  layer_.layOut();
  strip_.layOut();
  // Drawn from the countdown, so that a rotation in mid-question keeps the time already spent.
  strip_.drawBar(countdown_.shareLeft(), 0);
  panel_.layOut(PanelLayout::of(context_));
}

void UgcQuestionPopup::start() {
  ticking_ = scope_.everyFrame([this](const FrameEvent& frame) { tick(frame.delta); });
  for (int answer = 1; answer <= answersPerQuestion; ++answer) {
    onPress(*panel_.face(answer), [this, answer] { choose(answer); });
  }
}

void UgcQuestionPopup::tick(Milliseconds frameTime) {
  countdown_.advance(frameTime);
  strip_.drawBar(countdown_.shareLeft(), 0);
  strip_.tick();
  if (!countdown_.timerExpired()) return;
  context_.vibrate.questionTimeout();
  leaveAfter(verdictShownFor, /*isRight=*/false);
}

void UgcQuestionPopup::choose(int answer) {
  if (!ticking_.isActive()) return;
  // Stopped before the judging delay, or the countdown could run out meanwhile and report a second
  // result.
  ticking_.cancel();
  context_.sound.play(Sfx::answerSelect);
  for (int other = 1; other <= answersPerQuestion; ++other) {
    if (other != answer) panel_.fadeAnswer(other, QuestionRules().dimmedOpacity);
  }
  panel_.pulse(answer, QuestionControl::touch);
  scope_.after(QuestionRules::judgeDelay, [this, answer] { judge(answer); });
}

void UgcQuestionPopup::judge(int answer) {
  const bool isRight = answer == record_.a;
  // Only the chosen answer gets a mark; a wrong choice doesn't reveal the right one.
  AnswerMarks marks;
  marks[answer] = isRight ? Mark::right : Mark::wrong;
  panel_.showMarks(marks, /*isAnimated=*/true);
  context_.sound.play(isRight ? Sfx::correct : Sfx::wrong);
  leaveAfter(verdictShownFor, isRight);
}

void UgcQuestionPopup::leaveAfter(Milliseconds delay, bool isRight) {
  ticking_.cancel();
  scope_.after(delay, [this] { layer_.slideOut(); });
  // Captures a copy of `onAnswered_` and not `this`, because the call may destroy the pop-up while
  // it runs.
  scope_.after(delay + QuestionView::slideOutTime,
               [onAnswered = onAnswered_, isRight] { onAnswered(isRight); });
}

}  // namespace vantoro
