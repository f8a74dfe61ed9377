#pragma once

#include <benchmark/benchmark.h>

namespace vantoro {

class Renderer;
class TestPlatform;

/// Steps and draws a frame for each iteration. Reports the median of the game's own work, and the
/// median and the 99th in a hundred of the whole frame.
void measureFrames(benchmark::State& state, TestPlatform& game, Renderer& renderer);

}  // namespace vantoro
