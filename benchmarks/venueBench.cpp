// The game's own work in a full house: a frame without the graphics driver, and a reload; offline,
// and checked in with a hundred friends whose heads show at their last seats.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "checkedIn.hpp"
#include "frameTimes.hpp"
#include "platform/render/renderer.hpp"
#include "player/shell.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"
#include "venue/venueScene.hpp"

namespace vantoro {
namespace {

constexpr int allSeats = 360;

// Wall and processor time are reported apart, since a wait lengthens only the first.
void report(benchmark::State& state, const std::vector<TimeSpent>& samples) {
  const TimeSummary times = summarise(samples);
  state.counters["median_ms"] = times.median.wall.count();
  state.counters["worst_ms"] = times.worst.wall.count();
  state.counters["cpu_median_ms"] = times.median.processor.count();
  state.counters["cpu_worst_ms"] = times.worst.processor.count();
}

/// At most 1 ms and 50 draw calls.
void venueFrameWhilePanning(benchmark::State& state, bool isCloseUp, bool isCheckedIn = false) {
  ReadyGame game(
      {.seatsFilled = allSeats, .adjust = [](Player& player) { player.showedWinScreen(); }});
  if (isCheckedIn) checkIn(game);
  Renderer& renderer = game.enableDrawing();
  CameraRig& camera = venueScene(game).theatre.camera;
  camera.jumpTo(isCloseUp ? camera.model().closeUpOn(game.player().seating.block(6).center())
                          : camera.model().wholeVenueView());
  // Lets the scene run on after the camera's jump and draws it once, so that first-time work stays
  // out of the samples.
  game.run(1s);
  renderer.draw(0ms);

  const Vec2 center = game.visibleBounds().center();
  // The finger stays down for the whole loop, so each move below continues one drag.
  game.touchDown(center);
  std::vector<TimeSpent> times;
  double angle = 0;
  int drawCalls = 0;
  for ([[maybe_unused]] auto frame : state) {
    angle += 0.05;
    times.push_back(timeSpentOn([&] {
      // Traces a figure of eight around the centre, so the finger moves on every frame. At the
      // first angle, 0.05, it is about 30 across and 60 along the other axis; 600 frames make
      // nearly five rounds.
      game.touchMove(center + Vec2(std::sin(angle), std::sin(2 * angle)) * 600);
      // Keeps the highest count of any frame, not the last one's.
      drawCalls = std::max(drawCalls, renderer.build(0ms).drawCalls);
    }));
  }
  report(state, times);
  state.counters["drawCalls"] = drawCalls;
}

/// At most 4 ms. Each turn seats the last guest of the house afresh.
void venueReloadAfterAQuestion(benchmark::State& state, bool isCheckedIn) {
  ReadyGame game(
      {.seatsFilled = allSeats, .adjust = [](Player& player) { player.showedWinScreen(); }});
  if (isCheckedIn) checkIn(game);
  // The two steps belong to the reload and are timed with it.
  const auto reload = [&] {
    game.modules().shell.reloadScene();
    game.step(2);
  };
  std::vector<TimeSpent> times;
  for ([[maybe_unused]] auto turn : state) {
    // Empties the last seat and reloads untimed, so that the house stands without that guest.
    // Otherwise, from the second turn on, the timed reload would find the seat already filled.
    game.player().prevA[allSeats] = {};
    reload();
    game.run(4s);
    game.player().prevA[allSeats].markRight(1);
    times.push_back(timeSpentOn(reload));
    // Only the reload is handed over, in seconds; the two runs of four seconds in each turn stay
    // out of the result. This is what UseManualTime() below relies on.
    state.SetIterationTime(std::chrono::duration<double>(times.back().wall).count());
    game.run(4s);
  }
  report(state, times);
}

// The arguments are isCloseUp, then isCheckedIn, which is false where it is left out.
BENCHMARK_CAPTURE(venueFrameWhilePanning, zoomedOut, false)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(venueFrameWhilePanning, closeUp, true)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(venueFrameWhilePanning, zoomedOutCheckedIn, false, true)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(venueFrameWhilePanning, closeUpCheckedIn, true, true)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(venueReloadAfterAQuestion, offline, false)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(venueReloadAfterAQuestion, checkedIn, true)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoro
