// The memory that a whole game holds, played by touch with a frame drawn after each question: at
// the 20th question and at the last. What grows between them should be the crowd itself.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "platform/render/renderer.hpp"
#include "player/player.hpp"
#include "shared/globals.hpp"
#include "support/savedGame.hpp"
#include "support/touchPlayer.hpp"

namespace vantoro {
namespace {

double residentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

void memoryOverAWholeGame(benchmark::State& state) {
  for ([[maybe_unused]] auto game : state) {
    ReadyGame venue({}, {.window = Vec2{720, 1152}});
    Renderer& renderer = venue.enableDrawing();
    TouchPlayer player(venue);
    const int total = venue.player().seating.venueSeatTotal();
    int answered = 0;
    while (venue.globals().seatsFilled < total) {
      if (!player.settle()) return state.SkipWithError("the venue stayed busy");
      const std::optional<int> seat = player.nextSeat();
      if (!seat || player.credits() < CreditData::creditsToAnswer) {
        venue.suspendFor(6h);  // For a lock to end, or the energy to come back.
        continue;
      }
      const auto opened = player.openSeat(*seat);
      const auto answeredRight = opened ? player.answer(true) : opened;
      if (!answeredRight) return state.SkipWithError(answeredRight.message());
      renderer.draw(venue.scope().now());
      if (++answered == 20) state.counters["at_20th_mb"] = residentMegabytes();
    }
    state.counters["at_last_mb"] = residentMegabytes();
    state.counters["growth_kb_a_question"] =
        (state.counters["at_last_mb"] - state.counters["at_20th_mb"]) * 1024 / (answered - 20);
  }
}

BENCHMARK(memoryOverAWholeGame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vantoro
