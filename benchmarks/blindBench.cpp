// What a frame costs with the top bar alone, with the blind down and its sequins cycling, and with
// the home page's web view shown in the lowered blind, which a fake view stands in for so that
// only the game's own work beside the blind is measured.

#include "frameTimes.hpp"
#include "overlay/overlay.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

void blindFrame(benchmark::State& state, bool isLowered, bool hasWebView = false) {
  GameDriver game({.window = Vec2{720, 1152}, .prepare = [hasWebView](FakeServices& fakes) {
                     fakes.webViews.available = hasWebView;
                   }});
  loadSavedGame(game, {.seatsFilled = 120, .credits = 540});
  Renderer& renderer = game.enableDrawing();
  if (!waitForVenue(game)) return state.SkipWithError("no venue");
  MenuOverlay& blind = game.modules().overlay->menuOverlay;
  if (isLowered) blind.toggleMenuGame();
  game.run(3s);
  if (!blind.exists() || blind.getIsBlindLowered() != isLowered) {
    return state.SkipWithError("the blind is not in place");
  }

  if (hasWebView &&
      (game.fakes.webViews.views.empty() || !game.fakes.webViews.views[0]->isVisible())) {
    return state.SkipWithError("the home page does not show");
  }

  measureFrames(state, game, renderer);
}

BENCHMARK_CAPTURE(blindFrame, raised, false)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(blindFrame, lowered, true)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(blindFrame, homePageShown, true, true)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoro
