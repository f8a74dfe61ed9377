#pragma once

#include <optional>
#include <set>
#include <vector>

#include "platform/core/signal.hpp"
#include "platform/display/scope.hpp"
#include "questions/bank/questionRecord.hpp"
#include "questions/play/countdown.hpp"
#include "questions/play/questionRules.hpp"
#include "seating/seatingPlan.hpp"
#include "shared/kinds/questionOutcome.hpp"

namespace vantoro {

class Player;
struct Context;
struct QuestionStatus;

enum class QuestionPhase {
  opening,
  running,
  viewing,  ///< A seat that was filled before: nothing is at stake.
  judging,  ///< An answer has been chosen.
  ending,   ///< The outcome is on show.
  over,
};

/// The open question: its charge, countdown, hints, verdict, refund and lock. It holds no display
/// object and runs on its own timers; touch and remote control call it, and views listen to it.
///
/// It judges its own copy of the question, whatever is bound to the seat meanwhile. A call that
/// does not suit the phase does nothing.
class OpenQuestion {
public:
  /// Takes the price, unless the seat is filled or something else has paid. A right answer is told
  /// to `status`, the flow's, which must outlive it.
  OpenQuestion(const Context& context, Player& player, QuestionStatus& status,
               const QuestionRules& rules, SeatRecord seat, QuestionRecord record);

  // What the player does.

  /// A finger rests on an answer. False for one that cannot be chosen.
  bool hold(int answer);
  void letGo();
  bool choose(int answer, QuestionControl control);
  /// False when it has no effect: none is held, or no wrong answer is left to help with.
  bool useHint(Hint hint, QuestionControl control);
  /// Gives up, which locks the seat but is no wrong answer; nothing once an answer has been chosen.
  void leave();

  // What the pop-up does.

  void advance(Milliseconds frameTime);
  /// Gives a verdict or a refund that is still to come, now.
  void settle();
  /// Settles, and stops for good without a signal of `finished`.
  void stop();

  // Its state.

  const QuestionRules& rules() const { return rules_; }
  const SeatRecord& seat() const { return seat_; }
  const QuestionRecord& record() const { return record_; }
  const Countdown& countdown() const { return countdown_; }
  QuestionPhase phase() const { return phase_; }
  QuestionOutcome outcome() const { return outcome_; }
  /// Of the answer or the instant win.
  QuestionControl control() const { return control_; }
  /// The countdown runs: it has started, and no host pop-up holds it.
  bool isRunning() const;
  bool isAdTokenQuestion() const { return isAdTokenQuestion_; }
  bool wasAlreadyRight() const { return marksAtOpening_.isRight(); }
  bool isFirstTry() const { return !marksAtOpening_.isTried(); }
  /// It was paid for with energy, some of which a right answer wins back.
  bool risksEnergy() const { return !isAdTokenQuestion_ && !wasAlreadyRight(); }
  /// Whether the top bar shows what a right answer would give back.
  bool showsRefund() const {
    return risksEnergy() || (rules_.isAdTokenCountedAsPaid && !wasAlreadyRight());
  }
  /// It ends with the bar draining into the energy.
  bool earnsRefund() const;
  /// Unlike the saved marks, these keep their crosses beside a tick.
  const AnswerMarks& marks() const { return marks_; }
  std::optional<int> heldAnswer() const { return heldAnswer_; }
  std::optional<int> lastSelectedAnswer() const { return selectedAnswer_; }

  bool isOffered(Hint hint) const { return offered_.contains(hint); }
  bool isRevealed(Hint hint) const { return revealed_.contains(hint); }
  bool isAvailable(Hint hint) const { return isOffered(hint) && isRevealed(hint); }
  /// The untried wrong answers; none once the seat is filled.
  std::vector<int> candidates() const;

  /// How long the bar is, as a share of its track: the time left, then the way of its drain.
  double barShare() const { return countdown_.shareLeft() * (1 - drained_); }
  /// From 0 to 1 over the flash of the bar that comes before its drain.
  double barFlash() const { return flashed_; }

  Signal<> started;
  /// Once a frame while the countdown runs.
  Signal<> ticked;
  Signal<> warningMarkPassed;
  /// Its time has come, whether or not it is offered.
  Signal<Hint> hintRevealed;
  Signal<Hint, QuestionControl> hintUsed;
  Signal<> heldAnswerChanged;
  Signal<int> answerChosen;
  /// The outcome is known, and the player's tables show it.
  Signal<QuestionOutcome> decided;
  Signal<Milliseconds /*drain*/> drainStarted;
  /// The outcome has been shown for long enough.
  Signal<> finished;

private:
  void charge();
  void start();
  void revealHints();
  void removeWrongAnswers();
  void winInstantly();
  void judge();
  void fillSeat();
  void decide(QuestionOutcome outcome);
  void enter(QuestionPhase phase);
  void drainBar();
  void payRefund();
  int refund() const;
  void finishAfter(Milliseconds delay);

  const Context& context_;
  Player& player_;
  QuestionStatus& status_;
  QuestionRules rules_;
  SeatRecord seat_;
  QuestionRecord record_;
  AnswerMarks marksAtOpening_;
  AnswerMarks marks_;
  bool isAdTokenQuestion_;
  Countdown countdown_;
  QuestionPhase phase_ = QuestionPhase::opening;
  QuestionOutcome outcome_ = QuestionOutcome::none;
  QuestionControl control_ = QuestionControl::touch;
  std::set<Hint> offered_;
  std::set<Hint> revealed_;
  std::optional<int> heldAnswer_;
  std::optional<int> selectedAnswer_;
  bool isRefundDue_ = false;
  double flashed_ = 0;
  double drained_ = 0;
  Scope scope_;
};

}  // namespace vantoro
