#pragma once

#include <algorithm>

#include "platform/core/time.hpp"

namespace vantoro {

/// Turns real time into fixed frames. After a hitch the game catches up a little and forgets the
/// rest, so a slow machine never falls further and further behind.
class FramePacer {
public:
  static constexpr int mostFramesAtOnce = 6;

  /// The frames to run now that this much more time has passed.
  int framesDue(Milliseconds elapsed) {
    backlog_ = std::min(backlog_ + elapsed, frameDuration * mostFramesAtOnce);
    const int frames = static_cast<int>((backlog_ + timeTolerance) / frameDuration);
    backlog_ -= frameDuration * frames;
    return frames;
  }

  Milliseconds timeToNextFrame() const { return frameDuration - backlog_; }

private:
  Milliseconds backlog_{};
};

}  // namespace vantoro
