#pragma once

#include <vector>

#include "platform/core/time.hpp"

namespace vantoro {

inline constexpr int largeCanCredits = 50;
inline constexpr int smallCanCredits = 10;
/// No reward is larger, whatever a catalogue, an advert or a saved file says.
inline constexpr int largestReward = 200 * largeCanCredits;

/// The worth of each can of a reward, the large ones first. A rest below a small can is dropped.
std::vector<int> splitIntoCans(int amount);

/// How long after its own appearance can `number` of `count` collects itself on a television.
Milliseconds televisionCollectDelay(int number, int count);

}  // namespace vantoro
