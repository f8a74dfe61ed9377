// What a frame costs with the top bar alone, and with the blind down and its sequins cycling.

#include <benchmark/benchmark.h>

#include <chrono>

#include "overlay/overlay.hpp"
#include "platform/render/renderer.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

double median(std::vector<Milliseconds>& times) {
  std::ranges::sort(times);
  return times[times.size() / 2].count();
}

void blindFrame(benchmark::State& state, bool isLowered) {
  GameDriver game({.window = Vec2{720, 1152}});
  loadSavedGame(game, {.seatsFilled = 120, .credits = 540});
  Renderer& renderer = game.enableDrawing();
  if (!waitForVenue(game)) return state.SkipWithError("no venue");
  MenuOverlay& blind = game.modules().overlay->menuOverlay;
  if (isLowered) blind.toggleMenuGame();
  game.run(3s);
  if (!blind.exists() || blind.getIsBlindLowered() != isLowered) {
    return state.SkipWithError("the blind is not in place");
  }

  using Clock = std::chrono::steady_clock;
  std::vector<Milliseconds> ownWork;
  std::vector<Milliseconds> frames;
  for ([[maybe_unused]] auto frame : state) {
    const auto start = Clock::now();
    game.step();
    state.counters["drawCalls"] = renderer.build(game.scope().now()).drawCalls;
    ownWork.emplace_back(Clock::now() - start);
    renderer.submit();
    renderer.finish();
    frames.emplace_back(Clock::now() - start);
  }
  state.counters["ownWork_ms"] = median(ownWork);
  state.counters["frame_ms"] = median(frames);
  state.counters["frame99_ms"] = frames[frames.size() * 99 / 100].count();
}

BENCHMARK_CAPTURE(blindFrame, raised, false)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(blindFrame, lowered, true)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoro
