#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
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

/// Steps and draws a frame for each iteration. Reports the median of the game's own work, and the
/// median and the 99th in a hundred of the whole frame.
void measureFrames(benchmark::State& state, TestPlatform& game, Renderer& renderer);

}  // namespace vantoro
