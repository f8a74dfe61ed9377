#pragma once

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

namespace vantoro::content {

/// As many workers as the build may run jobs (CMAKE_BUILD_PARALLEL_LEVEL), else one a core.
inline unsigned workerCount() {
  if (const char* level = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL")) {
    const std::string_view text(level);
    unsigned count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error == std::errc() && end == text.data() + text.size() && count > 0) return count;
  }
  return std::max(1U, std::thread::hardware_concurrency());
}

/// Calls `work` on every item, on `workerCount` threads, and waits. `work` must not throw.
template <typename Item>
void forEachInParallel(std::vector<Item>& items, const auto& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers(
      std::min<size_t>(workerCount(), std::max<size_t>(1, items.size())));
  for (auto& worker : workers) {
    worker = std::jthread([&] {
      for (size_t index = next++; index < items.size(); index = next++) work(items[index]);
    });
  }
}

}  // namespace vantoro::content
