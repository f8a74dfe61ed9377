// A frame while a question's countdown runs, and the costliest frames from a tap to the close.

#include <chrono>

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

/// The game's own work in a frame is at most 8 ms. Gives the median and the worst, over the
/// questions, of the worst frame of the opening, and of the worst from the answer to the reload.
void questionOpenedAndAnswered(benchmark::State& state) {
  ReadyGame game({.seatsFilled = seatsFilled, .credits = 2400}, {.window = window});
  Renderer& renderer = game.enableDrawing();
  const auto timeFrame = [&]() -> Milliseconds {
    const auto start = std::chrono::steady_clock::now();
    game.step();
    renderer.build(game.scope().now());
    return std::chrono::steady_clock::now() - start;
  };

  std::map<std::string, std::vector<Milliseconds>> times;
  int seat = seatsFilled;
  for ([[maybe_unused]] auto question : state) {
    if (!bringIntoView(game, ++seat)) return state.SkipWithError("no seat");
    renderer.draw(game.scope().now());
    game.tap(seatOnScreen(game, seat));
    Milliseconds worst{};
    for (int frame = 0; frame < 120; ++frame) worst = std::max(worst, timeFrame());
    if (openQuestion(game) == nullptr) return state.SkipWithError("no question");
    times["opening_ms"].push_back(std::exchange(worst, {}));

    game.tap(answerButtonName(rightAnswer(game)));
    while (openQuestion(game) != nullptr) worst = std::max(worst, timeFrame());
    times["answering_ms"].push_back(worst);
  }
  for (auto& [name, worstFrames] : times) {
    std::ranges::sort(worstFrames);
    state.counters[name] = worstFrames[worstFrames.size() / 2].count();
    state.counters["worst_" + name] = worstFrames.back().count();
  }
}

BENCHMARK(questionFrame)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(questionOpenedAndAnswered)->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoro
