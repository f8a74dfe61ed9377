/*
 * Swaps a seat's usual action for a shortcut while a mark key is held, and returns whether it did
 * so. The lock branch changes the stored time and returns at once, while the question branch goes
 * on to save the game and reload the scene.
 */
#include "venue/debug/developerMarks.hpp"

#include "player/player.hpp"
#include "player/questionEnding.hpp"
#include "player/shell.hpp"
#include "progression/progression.hpp"
#include "questions/questions.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// As if the player had answered the first answer, which the developer's mark takes for right.
void answerRight(const VenueModules& game, const SeatRecord& seat) {
  game.questions.questionPopup().markAnsweredRight(seat);
  game.player.recordEnding(
      {.seat = seat.number, .outcome = QuestionOutcome::right, .answer = 1, .correctAnswer = 1});
  game.context.sound.play(Sfx::correct);
}

}  // namespace

bool applyDeveloperMark(const VenueModules& game, const VenueVars& vars, const SeatRecord& seat,
                        SeatAction action, bool isRemote) {
  Player& player = game.player;
  if (action == SeatAction::showLock && (vars.tHeld || vars.wHeld)) {
    // "t" goes before "w" when both are held. Each call takes off another half hour, so two calls
    // move the time back by an hour.
    if (vars.tHeld) {
      player.prevT[seat.number] -= 30min;
    } else {
      player.prevT.erase(seat.number);
    }
    return true;
  }
  if (action != SeatAction::openQuestion || !(vars.aHeld || vars.wHeld)) return false;

  if (vars.aHeld) {
    answerRight(game, seat);
    if (!isRemote) game.progression.achievements.checkFastAnswers(1);
  } else if (player.prevA[seat.number].isRight()) {
    // A seat already answered right keeps its time, yet still counts as handled.
    return true;
  } else {
    player.prevT[seat.number] = game.context.clock.utcSecond();
  }
  player.saveGameData();
  game.shell.reloadScene();
  return true;
}

}  // namespace vantoro
