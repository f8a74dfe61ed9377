#pragma once

#include <chrono>

namespace vantoro {

using namespace std::chrono_literals;

/// A span of game time. It holds fractions, since a frame is not a whole number of milliseconds.
using Milliseconds = std::chrono::duration<double, std::milli>;

/// A span of calendar time, and a moment in it as saved files hold it.
using Seconds = std::chrono::seconds;
using EpochTime = std::chrono::sys_seconds;

/// The game steps at a fixed 60 Hz, whatever the display does.
inline constexpr Milliseconds frameDuration{1000.0 / 60.0};

/// Absorbs rounding in sums of frames, so that 500 ms end on the 30th frame and not the 31st.
inline constexpr Milliseconds timeTolerance{1e-4};

}  // namespace vantoro
