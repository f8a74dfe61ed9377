// What a frame costs with the top bar alone, and with the blind down and its sequins cycling.

#include "frameTimes.hpp"
#include "overlay/overlay.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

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

  measureFrames(state, game, renderer);
}

BENCHMARK_CAPTURE(blindFrame, raised, false)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(blindFrame, lowered, true)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoro
