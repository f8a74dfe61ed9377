#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/time.hpp"

namespace vantoro {

class Renderer;
class TestPlatform;

/// The middle one of `values`, which must not be empty.
template <typename Value>
Value median(std::vector<Value> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::ranges::nth_element(values, middle);
  return *middle;
}

/// How long `work` took by the wall clock.
Milliseconds timeOf(const std::function<void()>& work);

/// How long some work took by the wall clock, and how much of that this thread was on a processor.
/// On a busy machine the second tells the work itself from the waiting for a turn.
struct TimeSpent {
  Milliseconds wall{};
  Milliseconds processor{};
};
TimeSpent timeSpentOn(const std::function<void()>& work);

/// The median and the worst of some spans of work, each by the wall clock and by processor time.
struct TimeSummary {
  TimeSpent median;
  TimeSpent worst;
};
/// `samples` must not be empty.
TimeSummary summarise(const std::vector<TimeSpent>& samples);

/// The worst of a number of frames, by the wall clock, by processor time and by the files that
/// they replaced, which need not be the same frame.
struct WorstFrame {
  void add(TimeSpent frame, int fileWrites) {
    wall = std::max(wall, frame.wall);
    processor = std::max(processor, frame.processor);
    files = std::max(files, fileWrites);
  }
  Milliseconds wall{};
  Milliseconds processor{};
  int files = 0;
};

/// Reports the median and the worst of `worstFrames` as `<name>_ms`, `worst_<name>_ms`,
/// `<name>_cpu_ms` and `worst_<name>_cpu_ms`, and the most files that one frame replaced as
/// `most_<name>_files`.
void reportWorstFrames(benchmark::State& state, const std::string& name,
                       const std::vector<WorstFrame>& worstFrames);

/// Builds a frame with `build`, which answers its draw calls, and draws it, for each iteration.
/// Reports the draw calls, the median of the building as `<buildName>_ms`, and the first, the
/// median and the 99th in a hundred of the whole frame.
void measureFrames(benchmark::State& state, Renderer& renderer, const std::function<int()>& build,
                   const std::string& buildName);
/// The same for the game: it steps and builds, and its own work is `ownWork_ms`.
void measureFrames(benchmark::State& state, TestPlatform& game, Renderer& renderer);

}  // namespace vantoro
