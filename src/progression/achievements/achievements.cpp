#include "progression/achievements/achievements.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "player/player.hpp"
#include "progression/base/blockTitle.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/questionState.hpp"
#include "shared/state/venueState.hpp"

namespace vantoro {
namespace {

using enum SpecialAchievement;

/// The phrase that the history tells each by, in the order of the enumerators.
constexpr std::array<std::string_view, specialAchievementCount> historyPhrases{
    "achFilledAll", "achThreeCorrect", "achFiveCorrect", "achTwFiveCorrect", "achThreeWrong",
    "achFiveWrong", "achTwFiveWrong",  "achfast25",      "achfast15",        "ach6Friend",
    "ach6Wins",     "achThreeDaily",   "achTenDaily",    "achTwFiveDaily",   "achRowChal",
    "achBlockChal", "achRandChal",     "achAllPeople"};

struct Milestone {
  int count;
  SpecialAchievement achievement;
};
using Milestones = std::array<Milestone, 3>;

constexpr Milestones rightInARow{
    {{3, threeCorrectInRow}, {10, tenCorrectInRow}, {25, twentyFiveCorrectInRow}}};
constexpr Milestones wrongInARow{
    {{3, threeWrongInRow}, {10, tenWrongInRow}, {25, twentyFiveWrongInRow}}};
constexpr Milestones challengesCompleted{{{3, dCh3}, {10, dCh10}, {25, dCh25}}};

/// The id by which an edition drops one of the twenty-five milestones. No other can be dropped.
std::string_view switchOffText(SpecialAchievement achievement) {
  switch (achievement) {
    case twentyFiveCorrectInRow: return "REMOVED_25_Correct";
    case twentyFiveWrongInRow: return "REMOVED_25_Wrong";
    case dCh25: return "REMOVED_25_Daily";
    default: return {};
  }
}

constexpr double fastSeconds = 2.5;
constexpr double fasterSeconds = 1.5;
constexpr int hintUses = 6;

/// The host sits once in each filled block: in the seat that filled it or, when a stop or a damaged
/// save has lost that, in its last.
void seatHost(const QuestionState& question, Player& player, int block) {
  const SeatingPlan& seating = player.seating;
  const auto isInBlock = [&](int number) {
    const SeatRecord* seat = seating.seatsTable().find(number);
    return seat != nullptr && seat->blockNumber == block;
  };
  const auto seats = seating.seatsOfBlock(block);
  if (seats.empty() || std::ranges::any_of(player.progress().unlocks.pembleSeats, isInBlock))
    return;
  const int answered = question.lastCorrectAnswer().value_or(0);
  player.seatHost(isInBlock(answered) ? answered : seats.back().number);
}

}  // namespace

bool Achievements::checkBlocksFilled(const Numbered<int>& filledPerBlock,
                                     const Numbered<int>& seatsPerBlock) {
  const int totalSeats = std::reduce(seatsPerBlock.begin(), seatsPerBlock.end());
  const bool earnsWheel = std::reduce(filledPerBlock.begin(), filledPerBlock.end()) < totalSeats;
  bool isNewlyFilled = false;
  for (const int block : seatsPerBlock.numbers()) {
    const int filled = filledPerBlock.has(block) ? filledPerBlock[block] : 0;
    if (filled < seatsPerBlock[block]) continue;

    reported.emit(block);
    seatHost(context_.question, player_, block);
    if (player_.blocksFilled.blocks.contains(block)) continue;
    // The wheel is saved as due before the block is saved as rewarded, so no stop can lose it.
    // The profile comes after the blocks in a save, so this one cannot wait for the frame's end.
    if (earnsWheel) wheelEarned.emit();
    player_.saveGameData();
    player_.saveNow();
    player_.blocksFilled.blocks.insert(block);
    earnBlock(block);
    isNewlyFilled = true;
  }
  player_.saveUnlockData();

  if (totalSeats > 0 && player_.progress().scores.seatsFilled == totalSeats &&
      earn(allSeatsFilled)) {
    reported.emit(indexOf(allSeatsFilled));
  }
  player_.saveBlocksFilled();
  return isNewlyFilled && earnsWheel;
}

void Achievements::checkRowsFilled() {
  bool isChanged = false;
  for (const int number : player_.filledRows.numbers()) {
    FilledRow& row = player_.filledRows[number];
    if (row.filled || row.seatsRemaining > 0) continue;

    row.filled = isChanged = true;
    // Filled from the server's copy of the save: the row was paid where it was played.
    if (context_.venue.build.serverSceneReload) continue;
    const std::string reward = fmt::format("row {}", number);
    const bool isPaid = player_.energy.wasPromisedEarlier(reward);
    const int credits = isPaid ? 0 : row.totalSeats * creditsPerRowSeat;
    const bool isFirst = !player_.explained(TutorialFlag::hasExplainedFillRow);
    if (isFirst && context_.settings.isUsingTutorials) {
      player_.energy.holdRowReward(credits);
      heldRow_ = reward;
      player_.energy.save();
      firstRowFilled.emit();
    } else {
      rewardDue.emit(credits, reward);
    }
  }
  // After the credits, so that a stop in between pays the row once, at the next start.
  if (isChanged) player_.saveGameData();
}

std::optional<CreditGrant> Achievements::heldRowReward() const {
  const int credits = player_.energy.state().rowRewardSize.value_or(0);
  if (credits <= 0) return std::nullopt;
  return CreditGrant{.amount = credits, .allowOverMax = true, .reward = heldRow_};
}

void Achievements::checkCorrectWrongInRow() {
  const auto check = [this](int streak, const Milestones& milestones) {
    for (const auto& [count, achievement] : milestones) {
      if (streak >= count) earnAndReport(achievement);
    }
  };
  check(player_.progress().counters.correctInARow, rightInARow);
  check(player_.progress().counters.wrongInARow, wrongInARow);
}

void Achievements::checkFastAnswers(double seconds) {
  const bool isFastNew = seconds < fastSeconds && earnAndReport(speedAnswer1);
  const bool isFasterNew = seconds < fasterSeconds && earnAndReport(speedAnswer2);

  // Gives a developer bubbles to look at.
  const auto& details = context_.unique.achievementDetails;
  if (context_.config.isDebug && context_.config.isSimulator && !isFastNew && !isFasterNew &&
      details.has(indexOf(speedAnswer1)) && details.has(indexOf(speedAnswer2))) {
    announce(indexOf(speedAnswer1));
    announce(indexOf(speedAnswer2));
  }
}

void Achievements::checkHintUsage() {
  if (player_.progress().counters.numOfAskFriendUsed >= hintUses) earnAndReport(ask6Friends);
  if (player_.progress().counters.numOfIWinsUsed >= hintUses) earnAndReport(use6Wins);
}

void Achievements::checkChallenges(ChallengeKind kind) {
  const auto rewardOf = [this](int completed) {
    return fmt::format("challenge {} of day {}", completed, player_.progress().days.newDayCount);
  };
  // A stop may leave a challenge that has been counted and paid saved as still running.
  if (player_.energy.wasPromisedEarlier(rewardOf(player_.blocksFilled.dCC))) return;
  const int completed = ++player_.blocksFilled.dCC;
  // Before reporting an achievement saves the challenge as over.
  rewardDue.emit(challengeCredits, rewardOf(completed));
  for (const int number : {0, 1, 2}) {
    const auto& [count, achievement] = challengesCompleted.at(number);
    if (completed < count) break;
    // One that has been passed is reported only if it had been missed.
    const bool isPassed = number < 2 && completed >= challengesCompleted.at(number + 1).count;
    if (!isPassed || !player_.blocksFilled.specials.contains(achievement)) {
      earnAndReport(achievement);
    }
  }
  earnAndReport(kind == ChallengeKind::row     ? rowChallengeComplete
                : kind == ChallengeKind::block ? blockChallengeComplete
                                               : randomChallengeComplete);
}

void Achievements::checkPeople(const std::vector<bool>& foundFlags) {
  if (std::ranges::count(foundFlags, false) == 0) earnAndReport(allPeopleFound);
}

int Achievements::indexOf(SpecialAchievement achievement) const {
  return achievementIndex(achievement, player_.seating.numBlocks());
}

bool Achievements::earn(SpecialAchievement achievement) {
  if (!player_.blocksFilled.specials.insert(achievement).second) return false;
  record(indexOf(achievement),
         context_.phrases(historyPhrases.at(static_cast<std::size_t>(achievement) - 1)));
  return true;
}

bool Achievements::earnAndReport(SpecialAchievement achievement) {
  if (!context_.unique.offersAchievement(indexOf(achievement), switchOffText(achievement)))
    return false;
  const bool isNew = earn(achievement);
  reported.emit(indexOf(achievement));
  return isNew;
}

void Achievements::earnBlock(int block) {
  blockFilled.emit();
  record(block, context_.phrases.fill("achFilledBlock", blockTitle(context_, block)));
}

void Achievements::record(int index, std::string text) {
  player_.saveHistoryEvent({.name = context_.phrases("achievUnlocked"),
                            .value = std::move(text),
                            .type = HistoryEventType::achievement},
                           index);
  announce(index);
}

void Achievements::announce(int index) {
  if (context_.unique.achievementDetails.has(index)) announced.emit(index);
}

}  // namespace vantoro
