// The frame in which an ad token is spent and shatters into its sixteen shards, and the frames of
// its burst after it, by the game's own work; each frame is drawn, untimed.

#include "frameTimes.hpp"
#include "overlay/overlay.hpp"
#include "platform/render/renderer.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds burstTime = 1500ms;  // The shards' lifetime, and some frames after.

void adTokenShatter(benchmark::State& state) {
  ReadyGame game({.seatsFilled = 30, .credits = 700}, {.window = Vec2{720, 1152}});
  Renderer& renderer = game.enableDrawing();
  HeaderItems& bar = game.modules().overlay->headerItems;
  game.run(2s);
  renderer.draw(game.scope().now());

  std::vector<WorstFrame> shatters;
  std::vector<WorstFrame> bursts;
  for ([[maybe_unused]] auto spend : state) {
    bar.rechargeAdTokens();
    game.run(1s);
    if (!bar.adTokens()[1].isVisible) return state.SkipWithError("the ad token does not show");

    shatters.emplace_back().add(timeSpentOn([&] {
                                  bar.redeemAdToken(1);
                                  game.step();
                                }),
                                0);
    renderer.draw(game.scope().now());

    WorstFrame& burst = bursts.emplace_back();
    for (Milliseconds start = game.scope().now(); game.scope().now() - start < burstTime;) {
      burst.add(timeSpentOn([&] { game.step(); }), 0);
      renderer.draw(game.scope().now());
    }
  }
  reportWorstFrames(state, "shatter", shatters);
  reportWorstFrames(state, "burst", bursts);
}

BENCHMARK(adTokenShatter)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoro
