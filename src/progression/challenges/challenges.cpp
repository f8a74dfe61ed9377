/*
 * Runs the daily challenge as two sets of seats, those marked and those still open, and keeps the
 * seats and the count left in the player's `savedChalData` so that a later run can take it up. A
 * new day and a restored one both go through start(), which rebuilds the sets from the saved
 * seats. Each filled seat then shrinks the open set until complete() ends the challenge.
 * Everything that others show or reward is told to them by signals.
 */
#include "progression/challenges/challenges.hpp"

#include "platform/json/json.hpp"
#include "player/player.hpp"
#include "progression/challenges/challengeChoice.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/net/analytics.hpp"
#include "shared/state/context.hpp"
#include "shared/storage/jsonHandler.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds dailyBonusDelay = 1800ms;

/// The one of the three that belongs to the kind.
template <class T>
T& ofKind(ChallengeKind kind, T& block, T& row, T& random) {
  // Gives a reference, so the same choice serves for reading a number and for assigning one.
  return kind == ChallengeKind::block ? block : kind == ChallengeKind::row ? row : random;
}

std::optional<int>& savedCount(SavedChalData& data, ChallengeKind kind) {
  return ofKind(kind, data.block, data.row, data.random);
}

bool isFilled(const Player& player, int seatNumber) {
  return player.prevA.has(seatNumber) && player.prevA[seatNumber].isRight();
}

// Either way is enough: a block with a limit of 500 opens at the 500th filled seat, or earlier if
// it is recorded as unlocked. A block without a limit depends on the record alone.
bool isBlockUnlocked(const UnlockRecord& unlocks, int seatsFilled, int block) {
  const int* limit = unlocks.unlockedSeatLimits.find(block);
  return (limit != nullptr && seatsFilled >= *limit) || unlocks.isUnlocked(block);
}

}  // namespace

int ChallengeNumbers::maxOf(ChallengeKind kind) const {
  return ofKind(kind, maxBlock, maxRow, maxRandom);
}

int ChallengeNumbers::currentOf(ChallengeKind kind) const {
  return ofKind(kind, currentBlock, currentRow, currentRandom);
}

Challenges::Challenges(const Context& context, Player& player)
    : context_(context), player_(player), scope_(context.scheduler) {}

void Challenges::resetNumChallenges() {
  // Also drops a daily bonus that is still waiting for its delay.
  scope_.clear();
  // A daily bonus that is owed stays so.
  player_.savedChalData = {.dailyBonus = player_.savedChalData.dailyBonus};
  forget();
  // Sent for every kind, whether or not it was running.
  for (const ChallengeKind kind : allOf<ChallengeKind>()) withdrawn.emit(kind);
  marksChanged.emit();
}

void Challenges::setTodaysChallenges() {
  // Must come first, because it clears the saved seats and the timers that are set below.
  resetNumChallenges();
  dayStarted.emit();

  const int seatsFilled = countRightAnswers(player_.prevA);
  const ChallengeBoard board{
      .seating = player_.seating,
      .isFilled = [this](int seat) { return isFilled(player_, seat); },
      .isBlockUnlocked =
          [&](int block) {
            return isBlockUnlocked(player_.progress().unlocks, seatsFilled, block);
          },
      .patterns = readChallengePatterns(context_.jsonHandler.loadFile(challengePatternsFile))};
  // When nothing can be chosen there is no challenge, but the bonus still follows.
  if (auto chosen =
          chooseChallenge(board, context_.clock.offsetDate().dayOfYear, context_.random)) {
    // start() reads the seats from here, so they are stored before it is called.
    player_.savedChalData.seats = std::move(chosen->seats);
    start(chosen->kind);
  }
  scope_.after(dailyBonusDelay, [this] { createDailyBonus(); });
}

void Challenges::recreateButtons() {
  for (const ChallengeKind kind : allOf<ChallengeKind>()) {
    // storeCount() leaves a count on one kind at most, and none after completion, so a finished
    // challenge is not taken up again.
    if (!savedCount(player_.savedChalData, kind)) continue;
    start(kind);
    break;
  }
  // The last run was stopped before the day's bonus had paid.
  if (player_.savedChalData.dailyBonus && !isBonusOffered_) {
    scope_.after(dailyBonusDelay, [this] { createDailyBonus(); });
  }
  restored.emit();
}

void Challenges::filledSeat(int seatNumber) {
  // A seat that is not marked or was counted before is not in the set, and nothing is sent or
  // saved. An open seat implies that `kind_` is set.
  if (open_.erase(seatNumber) == 0) return;
  const int seatsLeft = static_cast<int>(open_.size());
  storeCount(seatsLeft);
  counted.emit(*kind_, seatsLeft);
  // Listeners hear of the count 0 before they hear of the completion.
  if (seatsLeft == 0) complete();
  player_.saveGameData();
}

void Challenges::createDailyBonus() {
  isBonusOffered_ = true;
  // The explanation is for players who still have seats to fill, and is noted as given before the
  // saves below.
  const bool isFirst = player_.progress().scores.seatsFilled < player_.totalQuestions() &&
                       !player_.progress().tutorial.hasExplainedDailyBonus;
  if (isFirst) player_.explained(TutorialFlag::hasExplainedDailyBonus);
  player_.saveGameData();
  player_.saveUnlockData();
  dailyBonusDue.emit(isFirst && context_.settings.isUsingTutorials);
}

std::optional<ChallengeKind> Challenges::markOf(int seatNumber) const {
  // complete() leaves the marks and the kind in place, which is how the colours outlast the
  // challenge.
  return marked_.contains(seatNumber) ? kind_ : std::nullopt;
}

ChallengeNumbers Challenges::getChallengeNumbers() const {
  ChallengeNumbers numbers;
  if (!kind_) return numbers;
  // With 8 seats marked and 3 of them filled, the maximum is 8 and the current number 5. The other
  // kinds stay at 0.
  ofKind(*kind_, numbers.maxBlock, numbers.maxRow, numbers.maxRandom) =
      static_cast<int>(marked_.size());
  ofKind(*kind_, numbers.currentBlock, numbers.currentRow, numbers.currentRandom) =
      static_cast<int>(open_.size());
  return numbers;
}

void Challenges::forget() {
  kind_.reset();
  marked_.clear();
  open_.clear();
  block_.reset();
}

void Challenges::start(ChallengeKind kind) {
  forget();
  kind_ = kind;
  for (const int number : player_.savedChalData.seats) {
    const SeatRecord* seat = player_.seating.seatsTable().find(number);
    // A saved seat that the plan does not know is neither marked nor counted.
    if (seat == nullptr) continue;
    marked_.insert(number);
    if (!isFilled(player_, number)) open_.insert(number);
    // The last known seat decides, which matters for random seats, as they may lie in several
    // blocks.
    block_ = seat->blockNumber;
  }
  marksChanged.emit();

  // Three cases: open seats are announced, a challenge without any known seat is dropped silently,
  // and one whose seats are all filled is completed at once.
  if (!open_.empty()) {
    storeCount(static_cast<int>(open_.size()));
    announced.emit(kind);
  } else if (marked_.empty()) {
    storeCount(std::nullopt);
  } else {
    complete();
    player_.saveGameData();
  }
}

void Challenges::complete() {
  // Copied, so that a listener that resets the challenge cannot take the kind away between the two
  // signals.
  const ChallengeKind kind = *kind_;
  storeCount(std::nullopt);
  context_.analytics.logEvent("challengeComplete", {{"challengeType", std::string(toText(kind))}});
  withdrawn.emit(kind);
  completed.emit(kind);
}

void Challenges::storeCount(std::optional<int> seatsLeft) {
  for (const ChallengeKind kind : allOf<ChallengeKind>()) {
    // Every other kind is emptied at the same time, which keeps at most one count in the saved
    // data.
    savedCount(player_.savedChalData, kind) = kind == kind_ ? seatsLeft : std::nullopt;
  }
}

}  // namespace vantoro
