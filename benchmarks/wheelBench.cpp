// What a frame costs while the prize wheel spins.

#include "app/modules/modules.hpp"
#include "frameTimes.hpp"
#include "progression/progression.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

void wheelFrame(benchmark::State& state) {
  GameDriver game({.window = Vec2{720, 1152}});
  loadSavedGame(game, {.seatsFilled = 120});
  Renderer& renderer = game.enableDrawing();
  // The venue has to stand before the wheel is created over it, and the wheel's frame has to be
  // found before the disc is looked up.
  if (!waitForVenue(game)) return state.SkipWithError("no venue");
  game.modules().progression->wheel.createWheel();
  if (!game.waitFor("UI_Wheel_Frame")) return state.SkipWithError("no wheel");

  const Vec2 hub = game.find("wheelDisc")->localToContent();
  // A quick straight stroke of 1000 units that passes 800 to one side of the hub, so that it turns
  // the disc; a stroke through the hub would have no leverage.
  game.drag(hub + Vec2{800, -500}, hub + Vec2{800, 500}, 100ms);
  measureFrames(state, game, renderer);
}

BENCHMARK(wheelFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoro
