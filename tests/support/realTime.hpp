#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "support/testPlatform.hpp"

namespace vantoro {

/// Runs frames at the pace of the wall clock until the condition holds, for work that other
/// processes do, such as the browser engine's. False if it still does not after `limit`.
[[nodiscard]] inline bool runUntilInRealTime(TestPlatform& test,
                                             const std::function<bool()>& condition,
                                             std::chrono::milliseconds limit = 20s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    test.step();
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

}  // namespace vantoro
