/*
 * Times work by the wall clock and by the calling thread's processor time, and turns the samples
 * into benchmark counters. A benchmark either times its own frames with timeSpentOn(), gathers
 * them in WorstFrame and ends with reportWorstFrames(), or leaves its whole loop to
 * measureFrames(), which goes by the wall clock alone.
 */
#include "frameTimes.hpp"

#include <chrono>
#include <ctime>

#include "platform/render/renderer.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {

Milliseconds timeOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

TimeSpent timeSpentOn(const std::function<void()>& work) {
  const auto processorNow = [] {
    timespec time{};
    // This clock counts the calling thread only, so work that is handed to other threads shows in
    // the wall time but not here.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return Milliseconds(Seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
  };
  const Milliseconds processorStart = processorNow();
  const Milliseconds wall = timeOf(work);
  return {.wall = wall, .processor = processorNow() - processorStart};
}

TimeSummary summarise(const std::vector<TimeSpent>& samples) {
  std::vector<Milliseconds> walls;
  std::vector<Milliseconds> processors;
  for (const TimeSpent& sample : samples) {
    walls.push_back(sample.wall);
    processors.push_back(sample.processor);
  }
  // The two clocks are ranked apart: samples of 5 ms wall with 1 ms processor and 3 ms with 2 ms
  // give a worst of 5 and 2.
  return {.median = {.wall = median(walls), .processor = median(processors)},
          .worst = {.wall = std::ranges::max(walls), .processor = std::ranges::max(processors)}};
}

void reportWorstFrames(benchmark::State& state, const std::string& name,
                       const std::vector<WorstFrame>& worstFrames) {
  // summarise() needs a sample; without one the counters are left out, not reported as zero.
  if (worstFrames.empty()) return;
  std::vector<TimeSpent> frames;
  int files = 0;
  for (const WorstFrame& frame : worstFrames) {
    frames.push_back({.wall = frame.wall, .processor = frame.processor});
    files = std::max(files, frame.files);
  }
  const TimeSummary times = summarise(frames);
  state.counters["most_" + name + "_files"] = files;
  state.counters[name + "_ms"] = times.median.wall.count();
  state.counters["worst_" + name + "_ms"] = times.worst.wall.count();
  state.counters[name + "_cpu_ms"] = times.median.processor.count();
  state.counters["worst_" + name + "_cpu_ms"] = times.worst.processor.count();
}

void measureFrames(benchmark::State& state, Renderer& renderer, const std::function<int()>& build,
                   const std::string& buildName) {
  using Clock = std::chrono::steady_clock;
  std::vector<Milliseconds> builds;
  std::vector<Milliseconds> frames;
  for ([[maybe_unused]] auto frame : state) {
    const auto start = Clock::now();
    // Overwritten in each iteration, so the last frame's count is what remains.
    state.counters["drawCalls"] = build();
    builds.emplace_back(Clock::now() - start);
    renderer.submit();
    // Waits for the drawing to end, so that the frame's time includes it.
    renderer.finish();
    frames.emplace_back(Clock::now() - start);
  }
  // Must be read before the sort below, which loses the order of the frames.
  state.counters["first_ms"] = frames.front().count();
  state.counters[buildName + "_ms"] = median(builds).count();
  state.counters["frame_ms"] = median(frames).count();
  std::ranges::sort(frames);
  // With 600 frames this is index 594, which leaves five slower ones above it.
  state.counters["frame99_ms"] = frames[frames.size() * 99 / 100].count();
}

void measureFrames(benchmark::State& state, TestPlatform& game, Renderer& renderer) {
  const auto stepAndBuild = [&] {
    game.step();
    return renderer.build(game.scope().now()).drawCalls;
  };
  measureFrames(state, renderer, stepAndBuild, "ownWork");
}

}  // namespace vantoro
