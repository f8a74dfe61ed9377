#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace vantoro::content {

/// Calls `work` on every item, on all cores, and waits. `work` must not throw.
template <typename Item>
void forEachInParallel(std::vector<Item>& items, const auto& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::jthread([&] {
      for (size_t index = next++; index < items.size(); index = next++) work(items[index]);
    });
  }
}

}  // namespace vantoro::content
