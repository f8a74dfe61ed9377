// A picture question on an iPhone, recorded as an animated picture and not: the game's own work in
// each frame from the opening to the end of the answer, when every frame the recorder captures
// falls. Recording may add at most 2 ms to a frame.

#include <algorithm>
#include <numeric>

#include "frameTimes.hpp"
#include "platform/desktop/desktopServices.hpp"
#include "platform/files/diskFile.hpp"
#include "platform/render/renderer.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

constexpr Vec2 window{540, 960};
constexpr Milliseconds thinking = 3s;
constexpr Milliseconds afterTheAnswer = 4s;

/// The mean, the 99th in a hundred and the worst, by the wall clock or by the game's own processor
/// time, which a busy machine does not inflate.
void report(benchmark::State& state, const std::string& name, std::vector<Milliseconds> frames) {
  std::ranges::sort(frames);
  const Milliseconds total = std::accumulate(frames.begin(), frames.end(), Milliseconds{});
  state.counters[name + "_mean_ms"] = total.count() / static_cast<double>(frames.size());
  state.counters[name + "99_ms"] = frames[frames.size() * 99 / 100].count();
  state.counters[name + "_worst_ms"] = frames.back().count();
}

void pictureQuestion(benchmark::State& state, bool isRecorded) {
  const TemporaryFolder home;
  TestOptions options = pictureEdition({.device = "iphone", .window = window});
  if (isRecorded) {
    options.addServices = [&](Platform& platform) {
      addDesktopServices(platform, {.picturesFolder = home.path() / "Pictures"});
    };
  }
  std::vector<Milliseconds> walls;
  std::vector<Milliseconds> processors;
  for ([[maybe_unused]] auto question : state) {
    ReadyGame game({}, options);
    Renderer& renderer = game.enableDrawing();
    const auto timeFrames = [&](Milliseconds span) {
      for (Milliseconds played{}; played < span; played += frameDuration) {
        const TimeSpent spent = timeSpentOn([&] {
          game.step();
          renderer.build(game.scope().now());
        });
        walls.push_back(spent.wall);
        processors.push_back(spent.processor);
        renderer.submit();
        renderer.finish();
      }
    };
    renderer.draw(0ms);
    if (!openSeat(game, 1)) return state.SkipWithError("no question");
    timeFrames(thinking);
    if (!chooseAnswer(game, rightAnswer(game))) return state.SkipWithError("no answer");
    timeFrames(afterTheAnswer);
  }
  report(state, "ownWork", walls);
  report(state, "ownWork_cpu", processors);
}

BENCHMARK_CAPTURE(pictureQuestion, unrecorded, false)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pictureQuestion, recorded, true)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoro
