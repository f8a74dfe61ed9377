#include "frameTimes.hpp"

#include <chrono>

#include "platform/render/renderer.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {

Milliseconds timeOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

void measureFrames(benchmark::State& state, TestPlatform& game, Renderer& renderer) {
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
  state.counters["ownWork_ms"] = median(ownWork).count();
  state.counters["frame_ms"] = median(frames).count();
  std::ranges::sort(frames);
  state.counters["frame99_ms"] = frames[frames.size() * 99 / 100].count();
}

}  // namespace vantoro
