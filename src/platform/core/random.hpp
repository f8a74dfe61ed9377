#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace vantoro {

/// Pseudo-random numbers for play, never for secrets. A seed gives the same draws on every machine
/// and with every standard library (SplitMix64).
class Random {
public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// From `low` to `high`, both included; `low` when there is nothing between them.
  int between(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
  }

  /// At least 0 and below 1.
  double fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }

  /// One element of a list that is not empty.
  template <class List>
  auto& pick(List& list) {
    return std::begin(list)[between(0, static_cast<int>(std::size(list)) - 1)];
  }

  /// Each place in turn from the end is swapped with a place at or before it.
  template <class List>
  void shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
      std::swap(std::begin(list)[last], std::begin(list)[between(0, last)]);
    }
  }

  /// Twice as many swaps as the list has entries, each of two places drawn anywhere (they may be
  /// the same place).
  template <class List>
  void swapShuffle(List& list) {
    const int size = static_cast<int>(std::size(list));
    for (int swap = 0; swap < 2 * size; ++swap) {
      const int first = between(0, size - 1);
      std::swap(std::begin(list)[first], std::begin(list)[between(0, size - 1)]);
    }
  }

private:
  std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  std::uint64_t state_;
};

}  // namespace vantoro
