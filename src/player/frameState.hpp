#pragma once

#include "platform/core/time.hpp"

namespace vantoro {

/// What the life-long frame loop knows about the frame in hand.
struct FrameState {
  /// A stall counts as no more than this.
  static constexpr Milliseconds longestFrame = 50ms;

  Milliseconds curTime{};
  Milliseconds dt{};  ///< At most `longestFrame`.
  Milliseconds unrestrictedDt{};
};

}  // namespace vantoro
