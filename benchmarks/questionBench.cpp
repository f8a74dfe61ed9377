// A frame while a question's countdown runs, and the costliest frames from a tap to the close,
// offline and checked in with friends.

#include "checkedIn.hpp"
#include "frameTimes.hpp"
#include "platform/render/renderer.hpp"
#include "questions/view/questionLook.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

constexpr int seatsFilled = 300;
constexpr Vec2 window{720, 1152};

void questionFrame(benchmark::State& state) {
  ReadyGame game({.seatsFilled = seatsFilled}, {.window = window});
  Renderer& renderer = game.enableDrawing();
  if (!openSeat(game, seatsFilled + 1)) return state.SkipWithError("no question");
  game.run(8s);
  renderer.draw(0ms);
  measureFrames(state, game, renderer);
}

/// The game's own work in a frame is at most 8 ms. Gives, over the questions, the median and the
/// worst of the worst frame of the opening, and of the worst from the answer to the venue's
/// return, by the wall clock and by the game's own processor time, and the most files that one
/// frame replaced. The game's saves are synced to the disk and it has a speaker, as on the desktop.
void questionOpenedAndAnswered(benchmark::State& state, bool isCheckedIn) {
  ReadyGame game({.seatsFilled = seatsFilled, .credits = 2400},
                 {.window = window, .isLikeTheGame = true});
  if (isCheckedIn) checkIn(game);
  Renderer& renderer = game.enableDrawing();
  const auto timeFrame = [&](WorstFrame& worst) {
    const int files = game.fileOperationCount();
    const TimeSpent spent = timeSpentOn([&] {
      game.step();
      renderer.build(game.scope().now());
    });
    worst.add(spent, game.fileOperationCount() - files);
  };

  std::vector<WorstFrame> openings;
  std::vector<WorstFrame> answers;
  int seat = seatsFilled;
  for ([[maybe_unused]] auto question : state) {
    ++seat;
    // The first tap may go to a row's reward can that leaps over the seat; a player taps again.
    for (int tap = 0; tap < 3 && openQuestion(game) == nullptr; ++tap) {
      if (!bringIntoView(game, seat)) return state.SkipWithError("no seat");
      renderer.draw(game.scope().now());
      game.tap(seatOnScreen(game, seat));
      WorstFrame opening;
      for (int frame = 0; frame < 120; ++frame) timeFrame(opening);
      if (openQuestion(game) != nullptr) openings.push_back(opening);
    }
    if (openQuestion(game) == nullptr) return state.SkipWithError("no question");

    game.tap(answerButtonName(rightAnswer(game)));
    WorstFrame& answer = answers.emplace_back();
    while (openQuestion(game) != nullptr) timeFrame(answer);
  }
  reportWorstFrames(state, "opening", openings);
  reportWorstFrames(state, "answering", answers);
}

BENCHMARK(questionFrame)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(questionOpenedAndAnswered, offline, false)
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(questionOpenedAndAnswered, checkedIn, true)
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoro
