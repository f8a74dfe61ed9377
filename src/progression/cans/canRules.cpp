/*
 * Holds the arithmetic of the cans: how an amount is split and when a television collects each
 * can.
 */
#include "progression/cans/canRules.hpp"

#include <algorithm>

#include "platform/core/easing.hpp"

namespace vantoro {

std::vector<int> splitIntoCans(int amount) {
  const int credits = std::clamp(amount, 0, largestReward);
  // 135 becomes two cans of 50 and three of 10, and the last 5 are dropped.
  std::vector<int> cans(credits / largeCanCredits, largeCanCredits);
  cans.insert(cans.end(), credits % largeCanCredits / smallCanCredits, smallCanCredits);
  return cans;
}

Milliseconds televisionCollectDelay(int number, int count) {
  // The last can goes after one second per can, at most five. Can 2 of 4 goes after 4 s *
  // sin(45°), about 2.8 s.
  const Milliseconds longest = std::min<Milliseconds>(count * 1s, 5s);
  return longest * easing::outSine(static_cast<double>(number) / count);
}

}  // namespace vantoro
