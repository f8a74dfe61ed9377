/*
 * Gives the open question its sounds, vibration, refund strip and tutorials by listening to its
 * signals. Each tick updates the strip from the countdown and may explain a revealed hint; the
 * outcome then decides how the strip goes away. Explanations all pass through `explainOnce`, whose
 * result tells the caller whether this was the first time. The pace set on the top bar when the
 * drain starts has to be undone, on `finished` or at the latest in the destructor.
 */
#include "questions/questionFeedback.hpp"

#include "overlay/overlay.hpp"
#include "player/player.hpp"
#include "progression/progression.hpp"
#include "questions/modules/questionHost.hpp"
#include "questions/modules/questionModules.hpp"
#include "questions/play/drainSound.hpp"
#include "questions/play/openQuestion.hpp"
#include "questions/view/questionView.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds stripShrinkTime = 250ms;
constexpr double shrunkStripCredits = 0.1;
constexpr Milliseconds booDelay = 1s;

}  // namespace

QuestionFeedback::QuestionFeedback(const QuestionModules& game, OpenQuestion& question,
                                   const QuestionView& view, DrainSound& drainSound)
    : game_(game), question_(question), view_(view), scope_(game.context.scheduler) {
  HeaderItems& topBar = game.overlay.headerItems;
  // Credits at exactly the maximum still show the strip; only a balance above it goes without.
  if (question.showsRefund() &&
      game.player.consumableData.playerCredits <= CreditData::maxPossibleCredits) {
    topBar.showQuestionDrain(refundAtStake());
  }
  scope_.listen(question.ticked, [this, &topBar] {
    topBar.setQuestionDrainCredits(refundAtStake());
    explainHints();
  });
  scope_.listen(question.warningMarkPassed, [this] { game_.context.vibrate.question(); });
  scope_.listen(question.hintUsed, [this](Hint hint, QuestionControl) { hintUsed(hint); });
  scope_.listen(question.answerChosen,
                [this](int) { game_.context.sound.play(Sfx::answerSelect); });
  scope_.listen(question.decided, [this](QuestionOutcome outcome) { decided(outcome); });
  scope_.listen(question.drainStarted, [this, &topBar, &drainSound](Milliseconds drain) {
    if (question_.rules().drainsWithoutCheers || game_.context.sound.has(Sfx::cheers))
      drainSound.playDrain(drain);
    topBar.setOverrideZBScaling(true, question_.countdown().shareLeft());
  });
  scope_.listen(question.finished, [&topBar] { topBar.setOverrideZBScaling(false); });
}

QuestionFeedback::~QuestionFeedback() {
  // The top bar outlives this object, and the question may be closed after the drain began but
  // before `finished`.
  game_.overlay.headerItems.setOverrideZBScaling(false);
}

double QuestionFeedback::refundAtStake() const {
  // With a share of 0.25 left, a quarter of the full refund is at stake.
  return CreditData::creditsRefundedOnAnswer * question_.countdown().shareLeft();
}

void QuestionFeedback::explainHints() {
  // Runs on every tick, so the flag limits a question to one hint explanation; a second hint waits
  // for a later question.
  if (hasShownHintTutorial_) return;
  if (!game_.player.progress().tutorial.hasExplainedHint1 &&
      question_.isRevealed(Hint::fiftyFifty)) {
    std::optional<Pointer::Options> pointer;
    if (!game_.context.unique.isPictureQuiz) {
      // Indexed by button number, which the enum's values match: the fifty-fifty is 2.
      const Bounds button = view_.getHintRects()[static_cast<int>(Hint::fiftyFifty)];
      pointer = Pointer::Options{.position = button.center(), .offset = 20, .time = 600ms};
    }
    hasShownHintTutorial_ =
        explainOnce(TutorialFlag::hasExplainedHint1, InfoPopupKind::hint1, pointer);
  } else if (question_.isRevealed(Hint::instantWin)) {
    hasShownHintTutorial_ = explainOnce(TutorialFlag::hasExplainedHint2, InfoPopupKind::hint2);
  }
}

bool QuestionFeedback::explainOnce(TutorialFlag flag, InfoPopupKind kind,
                                   std::optional<Pointer::Options> pointer) {
  if (game_.player.explained(flag)) return false;
  const bool isSimulatorShowing =
      game_.context.config.isSimulator && question_.rules().explainsFiftyFiftyInSimulator;
  // A first time without the host's words still saves and returns true, so callers act the same
  // with tutorials off.
  if (game_.context.settings.isUsingTutorials ||
      (kind == InfoPopupKind::hint1 && isSimulatorShowing)) {
    game_.host.callInfoPopUp(kind, pointer);
  }
  game_.player.saveGameData();
  return true;
}

void QuestionFeedback::hintUsed(Hint hint) {
  game_.host.removeTutorialPointer();
  Sound& sound = game_.context.sound;
  if (hint == Hint::fiftyFifty) {
    const bool hasOwnSound = question_.rules().hasFiftyFiftySound && sound.has(Sfx::fiftyfifty);
    sound.play(hasOwnSound ? Sfx::fiftyfifty : Sfx::hint);
  }
  game_.progression.achievements.checkHintUsage();
}

void QuestionFeedback::decided(QuestionOutcome outcome) {
  const Context& context = game_.context;
  // Only a right answer is checked for speed; an instant win just shares its sound. A timeout adds
  // its vibration and explanation, then clears up as leaving does.
  switch (outcome) {
    case QuestionOutcome::right:
      game_.progression.achievements.checkFastAnswers(question_.countdown().secondsUsed());
      [[fallthrough]];
    case QuestionOutcome::instantWin: context.sound.play(Sfx::correct); break;
    case QuestionOutcome::wrong: answeredWrong(); break;
    case QuestionOutcome::timedOut:
      context.vibrate.questionTimeout();
      explainOnce(TutorialFlag::hasExplainedTimeOut, InfoPopupKind::outOfTime);
      [[fallthrough]];
    case QuestionOutcome::left:
      game_.overlay.headerItems.hideQuestionDrain();
      context.stage.releaseFocus();
      break;
    case QuestionOutcome::none: break;
  }
}

void QuestionFeedback::answeredWrong() {
  const Context& context = game_.context;
  context.sound.play(Sfx::wrong);
  context.vibrate.wrongAnswer();

  HeaderItems& topBar = game_.overlay.headerItems;
  // Starts from the refund at stake now and hides the strip after 250 ms, at a sliver rather than
  // at nothing.
  scope_.animate(
      refundAtStake(), shrunkStripCredits,
      [&topBar](double credits) { topBar.setQuestionDrainCredits(credits); },
      {.time = stripShrinkTime, .onComplete = [&topBar] { topBar.hideQuestionDrain(); }});
  if (!context.unique.isPictureQuiz) {
    // Heard 1250 ms after the verdict. A picture quiz plays it in `QuestionFlow::cleanUp` instead.
    scope_.after(stripShrinkTime + booDelay, [&context] { context.sound.play(Sfx::boo); });
  }

  // The first wrong answer gets the first explanation, the second the second, and later ones
  // neither.
  if (!explainOnce(TutorialFlag::hasExplainedWrong, InfoPopupKind::firstWrongAnswer)) {
    explainOnce(TutorialFlag::hasExplainedWrong2, InfoPopupKind::secondWrongAnswer);
  }
}

}  // namespace vantoro
