// The start of a game well under way, from the start-up pass to the venue, and one save of it.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "frameTimes.hpp"
#include "player/player.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

constexpr int seatsFilled = 300;
/// Enough for the loader, the venue's build stages and the timetable after its entry.
constexpr int startFrames = 240;

/// The loader and the venue cut their work into frames. Gives the medians, over the starts, of the
/// start-up pass and of the worst frame that follows it.
void startUp(benchmark::State& state) {
  GameDriver game;
  loadSavedGame(game, {.seatsFilled = seatsFilled});
  std::vector<Milliseconds> passes;
  std::vector<Milliseconds> worstFrames;
  for ([[maybe_unused]] auto start : state) {
    passes.push_back(timeOf([&] { game.restart(); }));
    Milliseconds worst{};
    for (int frame = 0; frame < startFrames; ++frame) {
      worst = std::max(worst, timeOf([&] { game.step(); }));
    }
    worstFrames.push_back(worst);
  }
  state.counters["pass_ms"] = median(passes).count();
  state.counters["worst_frame_ms"] = median(worstFrames).count();
}

/// Every progress file and the profile, written whole and enciphered, without waiting for the disk.
void saveGameData(benchmark::State& state) {
  ReadyGame game({.seatsFilled = seatsFilled});
  for ([[maybe_unused]] auto save : state) game.player().saveGameData();
}

BENCHMARK(startUp)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(saveGameData)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoro
