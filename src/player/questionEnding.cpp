#include "player/questionEnding.hpp"

#include "player/player.hpp"
#include "seating/seatLock.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/context.hpp"

namespace vantoro {
namespace {

// The values of `lastQuestionState`.
constexpr int answeredWrong = 1;
constexpr int answeredRight = 2;

/// What an ended question leaves on disk, and with it the counters of the profile.
constexpr SavedFiles endingFiles{SavedFile::prevAnswers, SavedFile::prevTimes,
                                 SavedFile::filledRows, SavedFile::profile};

}  // namespace

bool Player::showsEnding(int seat) const {
  if (const AnswerMarks* marks = prevA.find(seat); marks != nullptr && marks->isRight())
    return true;
  const auto lock = prevT.find(seat);
  if (lock == prevT.end()) return false;
  const Seconds lockout = lockoutSeconds(creditData.halfLockoutTime);
  return lockTimeLeft(lock->second, context_.clock.utcSecond(), lockout) > 0s;
}

bool Player::recordEnding(const QuestionEnding& ending) {
  // A seat opens only when it is neither filled nor locked, so an ending that it shows already was
  // recorded before: the next start settles a question that ended before a stop without counting
  // it twice.
  if (!seating.seatsTable().has(ending.seat) || showsEnding(ending.seat)) return false;

  Counters& counters = progress_.counters;
  switch (ending.outcome) {
    case QuestionOutcome::right: ++session_.sessionAnswersRight; [[fallthrough]];
    case QuestionOutcome::instantWin: {
      const SeatRecord& seat = seating.seat(ending.seat);
      if (FilledRow* row = filledRows.find(seat.overallRowNumber)) --row->seatsRemaining;
      prevA[ending.seat].markRight(ending.correctAnswer);
      // Dropped at the next start, as the drain's own is, if the answer never reaches the disk.
      if (ending.refund > 0) {
        energy.queueGrants({{ending.refund, /*allowOverMax=*/true, refundReward(ending.seat)}});
      }
      counters.lastQuestionState = answeredRight;
      ++counters.correctInARow;
      counters.wrongInARow = 0;
      break;
    }
    case QuestionOutcome::wrong:
      // Without an answer, the question that a stop cut short, which counts as wrong but marks
      // none.
      if (ending.answer) {
        prevA[ending.seat][*ending.answer] = Mark::wrong;
        counters.lastQuestionState = answeredWrong;
      }
      ++session_.sessionAnswersWrong;
      ++counters.wrongInARow;
      counters.correctInARow = 0;
      prevT[ending.seat] = context_.clock.utcSecond();
      updateCredits(0, /*allowOverMax=*/true);
      break;
    case QuestionOutcome::timedOut:
    case QuestionOutcome::left: prevT[ending.seat] = context_.clock.utcSecond(); break;
    case QuestionOutcome::none: return false;
  }
  requestSave(endingFiles);
  return true;
}

}  // namespace vantoro
