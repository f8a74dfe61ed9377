/*
 * Takes one question from its charge to its end, moving through the phases by way of enter(). The
 * constructor charges and sets the timer for start(); advance() then runs the countdown frame by
 * frame. An answer passes through choose() and, after a pause, judge(), while an instant win, a
 * time-out and leave() decide at once. All of them meet in decide(), which records the ending. A
 * refund is then shown by drainBar() and paid by payRefund(). Timers may fire after the phase has
 * moved on, so the steps check the phase or a flag before they act.
 */
#include "questions/play/openQuestion.hpp"

#include "platform/core/random.hpp"
#include "player/player.hpp"
#include "player/questionEnding.hpp"
#include "questions/play/questionStatus.hpp"
#include "shared/state/context.hpp"
#include "shared/state/showingGate.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds flashTime = 500ms;
constexpr Milliseconds remoteDrainSaving = 250ms;
constexpr Milliseconds pauseAfterDrain = 300ms;
constexpr Milliseconds verdictShownFor = 1800ms;
constexpr Milliseconds timeOutShownFor = 1500ms;
constexpr Milliseconds unpaidWinShownFor = 500ms;
constexpr std::size_t removedByFiftyFifty = 2;

}  // namespace

// The marks are looked up through `seat_`, since `seat` has been moved from by then; `seat_` must
// therefore stay declared before them. `marksAtOpening_` keeps the state at the start, while
// `marks_` changes during play.
OpenQuestion::OpenQuestion(const Context& context, Player& player, QuestionStatus& status,
                           const QuestionRules& rules, SeatRecord seat, QuestionRecord record)
    : context_(context),
      player_(player),
      status_(status),
      rules_(rules),
      seat_(std::move(seat)),
      record_(std::move(record)),
      marksAtOpening_(player.prevA[seat_.number]),
      marks_(marksAtOpening_),
      isAdTokenQuestion_(status.isAdTokenQuestion),
      countdown_(rules.timeLimit),
      scope_(context.scheduler) {
  // A seat already filled costs nothing and offers no hints.
  if (!wasAlreadyRight()) {
    charge();
    const int seatsFilled = player.progress().scores.seatsFilled;
    if (rules_.offersAskFriend) offered_.insert(Hint::askFriend);
    if (seatsFilled >= QuestionRules::hint2SeatCount) offered_.insert(Hint::fiftyFifty);
    if (seatsFilled >= QuestionRules::hint3SeatCount) offered_.insert(Hint::instantWin);
  }
  scope_.after(rules_.openingTime, [this] { start(); });
  // While a refund is owed but not yet paid, it is reported as a grant on its way. After
  // payRefund() clears the flag it is not, so it does not count twice.
  scope_.listen(player.energy.creditsOnTheWay, [this](std::vector<CreditGrant>& grants) {
    if (isRefundDue_)
      grants.push_back({refund(), /*allowOverMax=*/true, refundReward(seat_.number)});
  });
}

void OpenQuestion::charge() {
  player_.countQuestionOpened();
  // This return comes before the flag below is touched, so a prepayment stays in place for a later
  // question.
  if (isAdTokenQuestion_ && !rules_.isAdTokenCountedAsPaid) return;
  // Reading the flag also clears it: one earlier deduction pays for one question. An advert token
  // question that counts as paid clears it too, though it takes no credits.
  const bool wasChargedBefore = std::exchange(status_.hasAlreadyDeductedFirstQuestion, false);
  if (isAdTokenQuestion_ || wasChargedBefore) return;
  player_.updateCredits(-CreditData::creditsToAnswer, /*allowOverMax=*/false,
                        /*skipFriendsRefresh=*/true);
}

void OpenQuestion::start() {
  // leave() or stop() may have come during the opening.
  if (phase_ != QuestionPhase::opening) return;
  enter(wasAlreadyRight() ? QuestionPhase::viewing : QuestionPhase::running);
  started.emit();
  // With nothing to answer, the end is signalled straight away, without `decided`.
  if (wasAlreadyRight() && rules_.hasPostQuestionButtons) finished.emit();
}

void OpenQuestion::enter(QuestionPhase phase) {
  phase_ = phase;
  // A held answer is dropped here without `heldAnswerChanged`; listeners learn of the change from
  // the signals of the new phase.
  heldAnswer_.reset();
  status_.startedQuestionTimer = phase == QuestionPhase::running;
}

// A host pop-up holds the question without changing its phase. hold(), choose() and useHint() ask
// this too, so they are refused as long as it is open.
bool OpenQuestion::isRunning() const {
  return phase_ == QuestionPhase::running && status_.startedQuestionTimer &&
         !context_.showing.hasInfoPopupOpen();
}

bool OpenQuestion::earnsRefund() const {
  return !isAdTokenQuestion_ &&
         (outcome_ == QuestionOutcome::right || outcome_ == QuestionOutcome::instantWin);
}

std::vector<int> OpenQuestion::candidates() const {
  std::vector<int> answers;
  if (marks_.isRight()) return answers;
  for (int answer = 1; answer <= answersPerQuestion; ++answer) {
    if (answer != record_.a && marks_[answer] == Mark::untried) answers.push_back(answer);
  }
  return answers;
}

void OpenQuestion::advance(Milliseconds frameTime) {
  if (!isRunning()) return;
  // One signal for each mark, even if a slow frame passed several.
  for (int marks = countdown_.advance(frameTime); marks > 0; --marks) warningMarkPassed.emit();
  if (countdown_.timerExpired()) {
    decide(QuestionOutcome::timedOut);
    finishAfter(timeOutShownFor);
    // The frame that runs out of time reveals no hint and sends no `ticked`.
    return;
  }
  revealHints();
  ticked.emit();
}

void OpenQuestion::revealHints() {
  const auto reveal = [this](Hint hint) {
    // The set remembers what has been revealed, so the signal goes out once per hint although this
    // runs every frame.
    if (revealed_.insert(hint).second) hintRevealed.emit(hint);
  };
  // This one needs no waiting time, and is revealed on the first frame that does not end the
  // question.
  reveal(Hint::askFriend);
  for (const auto& [hint, time] : {std::pair(Hint::fiftyFifty, rules_.hint2Time),
                                   std::pair(Hint::instantWin, rules_.hint3Time)}) {
    if (isOffered(hint) && countdown_.hasReached(time)) reveal(hint);
  }
}

bool OpenQuestion::hold(int answer) {
  if (!isRunning() || marks_[answer] != Mark::untried) return false;
  heldAnswer_ = answer;
  heldAnswerChanged.emit();
  return true;
}

void OpenQuestion::letGo() {
  if (std::exchange(heldAnswer_, std::nullopt)) heldAnswerChanged.emit();
}

bool OpenQuestion::choose(int answer, QuestionControl control) {
  if (!isRunning() || marks_[answer] != Mark::untried) return false;
  selectedAnswer_ = answer;
  control_ = control;
  // Leaving the running phase refuses a second choice and stops the countdown, so refund() gives
  // the same amount now, when saved, and later, when paid.
  enter(QuestionPhase::judging);
  // On disk before the suspense, for a stop meanwhile must not take the answer back.
  const bool isRight = answer == record_.a;
  status_.chosenAnswer = ChosenAnswer{.answer = answer,
                                      .correctAnswer = record_.a,
                                      .refund = isRight && !isAdTokenQuestion_ ? refund() : 0};
  player_.requestSave({SavedFile::profile});
  scope_.after(QuestionRules::judgeDelay, [this] { judge(); });
  answerChosen.emit(answer);
  return true;
}

void OpenQuestion::judge() {
  // Both the timer and settle() come here; whichever is second finds another phase and does
  // nothing.
  if (phase_ != QuestionPhase::judging) return;
  const int answer = *selectedAnswer_;
  if (answer == record_.a) {
    // The tick is set before decide(), so that listeners of `decided` already find it in marks().
    fillSeat();
    decide(QuestionOutcome::right);
  } else {
    marks_[answer] = Mark::wrong;
    decide(QuestionOutcome::wrong);
  }
  earnsRefund() ? drainBar() : finishAfter(verdictShownFor);
}

bool OpenQuestion::useHint(Hint hint, QuestionControl control) {
  // All that could make a hint useless is checked before one is spent, and a return from the
  // switch leaves the stock as it was.
  if (!isRunning() || !isAvailable(hint) || candidates().empty()) return false;
  ConsumableData& held = player_.consumableData;
  switch (hint) {
    case Hint::askFriend: break;  // It is spent when the player shares.
    case Hint::fiftyFifty:
      if (held.fiftyfifties <= 0) return false;
      --held.fiftyfifties;
      removeWrongAnswers();
      break;
    case Hint::instantWin:
      if (held.instantWins <= 0) return false;
      --held.instantWins;
      control_ = control;
      // This sends `decided` before `hintUsed` goes out below.
      winInstantly();
      break;
  }
  player_.energy.save();
  hintUsed.emit(hint, control);
  return true;
}

void OpenQuestion::removeWrongAnswers() {
  std::vector<int> answers = candidates();
  context_.random.shuffle(answers);
  // The smaller number matters: with one candidate left, a plain resize to 2 would add an answer
  // 0.
  answers.resize(std::min(answers.size(), removedByFiftyFifty));
  for (const int answer : answers) {
    // The crosses go into the saved marks as well, so they are still there when the seat is opened
    // again.
    marks_[answer] = player_.prevA[seat_.number][answer] = Mark::wrong;
  }
}

void OpenQuestion::winInstantly() {
  player_.usedInstantWin();
  fillSeat();
  decide(QuestionOutcome::instantWin);
  // An instant win on an advert token question earns no refund, and so has no bar to drain.
  earnsRefund() ? drainBar() : finishAfter(unpaidWinShownFor);
}

void OpenQuestion::leave() {
  const bool isUndecided = phase_ == QuestionPhase::opening || phase_ == QuestionPhase::running;
  // During judging the verdict still comes. Leaving sets no timer for `finished`.
  if (!wasAlreadyRight() && isUndecided) decide(QuestionOutcome::left);
}

/// The tick, and word to the venue of the seat to fill.
void OpenQuestion::fillSeat() {
  status_.answeredRight(seat_);
  marks_[record_.a] = Mark::right;
}

void OpenQuestion::decide(QuestionOutcome outcome) {
  outcome_ = outcome;
  // The outcome must be set first, as earnsRefund() reads it, and the flag before the save, as the
  // listener set up in the constructor reports the refund only while it is set.
  isRefundDue_ = earnsRefund();
  // The refund that the bar will show going back is saved before the answer, and dropped at the
  // next start if the answer never reached the disk.
  if (isRefundDue_) player_.energy.save();
  const bool isJudged = outcome == QuestionOutcome::right || outcome == QuestionOutcome::wrong;
  // What the ending leaves behind reaches the disk with what it earns, each file once, at the end
  // of the frame or event that decided it.
  player_.recordEnding({.seat = seat_.number,
                        .outcome = outcome,
                        .answer = isJudged ? selectedAnswer_ : std::nullopt,
                        .correctAnswer = record_.a});
  enter(QuestionPhase::ending);
  decided.emit(outcome);
}

void OpenQuestion::drainBar() {
  const Milliseconds saving = control_ == QuestionControl::remote ? remoteDrainSaving : 0ms;
  // The less time is left, the shorter the drain. With a `drainBase` of 1000 ms and half the time
  // left, remote control gives (1000 - 250) * 0.5 = 375 ms, and touch 500 ms.
  const Milliseconds drain = (rules_.drainBase - saving) * countdown_.shareLeft();
  scope_.animate(0, 1, [this](double share) { flashed_ = share; }, {.time = flashTime});
  scope_.after(flashTime, [this, drain] {
    scope_.animate(0, 1, [this](double share) { drained_ = share; }, {.time = drain});
    drainStarted.emit(drain);
    // The credits are paid as the drain begins, not when it ends.
    payRefund();
    finishAfter(drain + (outcome_ == QuestionOutcome::right ? pauseAfterDrain : 0ms));
  });
}

void OpenQuestion::payRefund() {
  // Clearing the flag while reading it pays the refund once, whether the drain or settle() gets
  // here first.
  if (!std::exchange(isRefundDue_, false)) return;
  player_.updateCredits(refund(), /*allowOverMax=*/true);
}

int OpenQuestion::refund() const {
  return countdown_.refund(CreditData::creditsRefundedOnAnswer);
}

void OpenQuestion::finishAfter(Milliseconds delay) {
  scope_.after(delay, [this] { finished.emit(); });
}

void OpenQuestion::settle() {
  // The verdict comes first because it may be what makes a refund due. Drain timers it sets keep
  // running, but find the refund paid.
  judge();
  payRefund();
}

void OpenQuestion::stop() {
  settle();
  // The bar is shown empty at once, as if its drain had run to the end.
  if (earnsRefund()) drained_ = 1;
  enter(QuestionPhase::over);
  // Clearing comes last: it drops the timers that settling has just set, `finished` among them,
  // and the listener for credits on their way.
  scope_.clear();
}

}  // namespace vantoro
