/*
 * Changes the player's progress directly to reach distant states of the game. The larger jumps
 * write answers and unlocks, clear the question locks and streaks, and reload the scene last. The
 * smaller ones change the consumables, open an offer or move the camera, without a reload.
 */
#include "venue/debug/debugActions.hpp"

#include <fmt/format.h>

#include "platform/alerts/activityIndicator.hpp"
#include "platform/core/log.hpp"
#include "platform/device/lifecycle.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
#include "progression/progression.hpp"
#include "questions/questions.hpp"
#include "seating/unlockLimits.hpp"
#include "shared/widgets/view.hpp"
#include "venue/host/blockVisits.hpp"
#include "venue/theatre/theatre.hpp"

namespace vantoro {
namespace {

constexpr int secondAreaSeats = 16;
constexpr int seatsLeftAlone = 50;
constexpr int oneQuestionAndMore = 101;
constexpr double zoomStep = 0.01;

}  // namespace

// Both ends are included, and the range is cut at the venue's last seat. A seat without a question
// is marked with 1.
void DebugActions::answerSeats(int first, int last) {
  const QuestionList& list = game_.questions.questionManager.list();
  for (int seat = first; seat <= std::min(last, game_.player.seating.venueSeatTotal()); ++seat) {
    const QuestionRecord* question = list.questionOf(seat);
    game_.player.prevA[seat].markRight(question ? question->a : 1);
  }
}

void DebugActions::clearLocksAndStreaks() {
  // The clocks are found through `prevT`, so they must go before it is emptied.
  for (const auto& [seat, lockedAt] : game_.player.prevT) theatre_.seats.removeClock(seat);
  game_.player.prevT.clear();
  game_.player.clearStreaks();
}

void DebugActions::reloadBehindIndicator() {
  game_.context.platform.activityIndicator.setShown(true);
  game_.shell.reloadScene();
}

void DebugActions::debugUnlockNextBlock() {
  // Answers seats 2 to 15; seats 1 and 16 are left as they are.
  answerSeats(2, secondAreaSeats - 1);
  clearLocksAndStreaks();
  if (isStarterPhase(game_.player.progress().scores.seatsFilled)) {
    game_.shell.reloadScene();
    return;
  }

  for (const int block : game_.player.seating.editPolyTable().numbers()) {
    // Only the first locked block in the table's order is handled. Block 2 is unlocked directly,
    // while for a later one this method just makes the visit.
    if (theatre_.unlocks.isUnlocked(block)) continue;
    if (block == 2) {
      theatre_.unlocks.unlock(block);
      game_.player.updateCredits(0);
    }
    visits_.callStoredGoToBlock(block, block != 2);
    game_.context.sound.play(Sfx::unlock);
    break;
  }
  game_.player.saveUnlockData();
}

void DebugActions::debugUnlockAllSeats() {
  for (const int block : game_.player.seating.editPolyTable().numbers()) {
    theatre_.unlocks.unlock(block);
  }
  answerSeats(1, secondAreaSeats);
  clearLocksAndStreaks();
  reloadBehindIndicator();
}

void DebugActions::fillAllButOne() {
  Player& player = game_.player;
  player.countSeatsFilled(0);
  // Old host seats and filled blocks must go before the loop below adds the new ones.
  player.clearHostSeats();
  player.blocksFilled.blocks.clear();
  // In a venue of 300 seats this answers 1 to 250.
  answerSeats(1, player.seating.venueSeatTotal() - seatsLeftAlone);

  for (const int block : player.seating.editPolyTable().numbers()) {
    const int lastSeat = player.seating.seatsOfBlock(block).back().number;
    player.seatHost(lastSeat);
    theatre_.unlocks.unlock(block);
    if (block == 1) {
      // Comes after `answerSeats`, which may have filled this seat. Block 1 stays one seat short
      // and is not listed as filled.
      player.prevA[lastSeat] = {};
    } else {
      player.blocksFilled.blocks.insert(block);
    }
  }
  player.saveUnlockData();
  clearLocksAndStreaks();
  reloadBehindIndicator();
}

void DebugActions::wipeAndQuit() {
  game_.shell.removeData();
  game_.context.platform.lifecycle.requestExit();
}

void DebugActions::drainEnergy() {
  ConsumableData& held = game_.player.consumableData;
  held.askFriend = held.fiftyfifties = held.instantWins = 0;
  // The argument is a change, not a total: with 30 held it is -30.
  game_.player.updateCredits(-held.playerCredits);
}

void DebugActions::topUpEnergy() {
  const ConsumableData fresh;
  ConsumableData& held = game_.player.consumableData;
  // The larger count wins, so a topped-up player never loses hints.
  held.askFriend = std::max(held.askFriend, fresh.askFriend);
  held.fiftyfifties = std::max(held.fiftyfifties, fresh.fiftyfifties);
  held.instantWins = std::max(held.instantWins, fresh.instantWins);

  // Holding 40, the player gets 61 to reach 101; holding 150, the change is 0.
  const int missing = std::max(oneQuestionAndMore - held.playerCredits, 0);
  if (missing > 0) game_.context.log.write(fmt::format("add {}", missing));
  game_.player.updateCredits(missing);
}

void DebugActions::offerWheel() {
  game_.progression.wheel.createWheel();
}

void DebugActions::offerDailyBonus() {
  game_.player.setBonusStreak(3, 4);
  game_.progression.challenges.createDailyBonus();
}

void DebugActions::zoom(int direction) {
  // A direction of -1 gives a change of -0.01, and a starter camera is left alone.
  if (!theatre_.camera.model().isStarter()) theatre_.camera.zoomBy(direction * zoomStep);
}

}  // namespace vantoro
