#pragma once

#include <cstddef>
#include <vector>

namespace vantoro::content {

/// One channel of sound, from -1 to 1.
using Samples = std::vector<float>;

constexpr int sampleRate = 44100;

constexpr size_t samplesIn(double seconds) {
  return static_cast<size_t>(seconds * sampleRate);
}

}  // namespace vantoro::content
