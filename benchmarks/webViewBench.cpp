// What the home page over the lowered blind costs the game: its own work for a frame beside the
// blind alone, the frames that a page that does not change still sends, and the memory of the
// browser engine's two processes.

#include <numeric>
#include <tuple>

#include <fmt/format.h>

#include "frameTimes.hpp"
#include "overlay/overlay.hpp"
#include "pageFrames.hpp"
#include "platform/desktop/desktopWebViews.hpp"
#include "platform/render/renderer.hpp"
#include "residentMemory.hpp"
#include "support/loopbackServer.hpp"
#include "support/realTime.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

/// The game's own home page over the lowered blind, from a server on this machine; or, for the
/// blind alone, a view that draws nothing in its place.
void webViewFrame(benchmark::State& state, bool hasPage) {
  LoopbackServer server;
  server.serve("/webViews/homepage.php",
               {.body = "<!doctype html><body style='font:20px sans-serif'><h1>Home</h1>"
                        "<p>A page that does not change.</p><a href='/x'>A link</a>",
                .headers = {{"Content-Type", "text/html"}}});
  const std::string host = fmt::format("127.0.0.1:{}", server.port());
  GameDriver game({.window = Vec2{720, 1152},
                   .settings = Json::object({{"homePageHost", host}, {"probeHost", host}}),
                   .prepare = [](FakeServices& fakes) { fakes.webViews.available = true; },
                   .addServices =
                       [hasPage](Platform& platform) {
                         if (hasPage) platform.services.webViews = makeDesktopWebViews(platform);
                       }});
  loadSavedGame(game, {.seatsFilled = 120, .credits = 540});
  Renderer& renderer = game.enableDrawing();
  if (!waitForVenue(game)) return state.SkipWithError("no venue");
  if (hasPage && !game->services.webViews->isAvailable()) {
    return state.SkipWithError("the browser engine cannot start here");
  }
  MenuOverlay& blind = game.modules().overlay->menuOverlay;
  blind.toggleMenuGame();
  game.run(3s);
  if (!blind.getIsBlindLowered()) return state.SkipWithError("the blind is not down");
  if (hasPage) {
    if (!runUntilInRealTime(game, [&] { return pageFrames(game->stage) > 0; })) {
      return state.SkipWithError("the home page did not show");
    }
    // Whatever the page still had to draw.
    std::ignore = runUntilInRealTime(
        game, [] { return false; }, 1s);
  }

  using Clock = std::chrono::steady_clock;
  const int framesBefore = pageFrames(game->stage);
  const auto start = Clock::now();
  std::vector<double> ownWork;
  std::vector<double> frames;
  for ([[maybe_unused]] auto frame : state) {
    const auto begin = Clock::now();
    game.step();
    renderer.build(game.scope().now());
    const auto built = Clock::now();
    renderer.submit();
    renderer.finish();
    ownWork.push_back(Milliseconds(built - begin).count());
    frames.push_back(Milliseconds(Clock::now() - begin).count());
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  state.counters["ownWork_mean_ms"] = std::reduce(ownWork.begin(), ownWork.end()) / ownWork.size();
  std::ranges::sort(ownWork);
  std::ranges::sort(frames);
  state.counters["ownWork99_ms"] = ownWork[ownWork.size() * 99 / 100];
  state.counters["frame99_ms"] = frames[frames.size() * 99 / 100];
  if (hasPage) {
    state.counters["page_frames"] = pageFrames(game->stage) - framesBefore;
    state.counters["measured_s"] = seconds;
    state.counters["engine_pss_mb"] = childrenProportionalMegabytes();
  }
}

BENCHMARK_CAPTURE(webViewFrame, blindAlone, false)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(webViewFrame, withPage, true)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoro
