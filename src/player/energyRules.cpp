/*
 * Works out the sums behind the recharge and keeps no state: the friends' rate, a change of
 * balance within its bounds, and the credits that an absence has earned.
 */
#include "player/energyRules.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vantoro {

double friendsMultiplier(int friendCount) {
  constexpr int mostFriends = 5000;  // The social network allows no more.
  friendCount = std::min(friendCount, mostFriends);
  // Counted in tenths, so that a half is exact and goes up.
  double tenths = 20;
  // The first friend adds floor(10.5) = 10 tenths and the second 6, so two friends give 3.6. From
  // the 17th on, each adds 0.2.
  for (int count = 1; count <= friendCount; ++count) tenths += std::floor(2 + 8.0 / count + 0.5);
  return tenths / 10;
}

int changedBalance(int balance, int amount, int cap, bool allowOverMax) {
  const bool isCapped = amount > 0 && !allowOverMax;
  // A balance above the cap is not cut down: 350 under a cap of 300 stays 350 after a grant.
  const int most = isCapped ? std::max(balance, cap) : std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{balance} + amount, 0, most));
}

CatchUp catchUp(const CreditData& creditData, int balance, RechargeTime now,
                const std::function<int(RechargeTime)>& multiplierAt) {
  const RechargeSpan interval = creditData.timeBetweenCredits;
  const int deficit = std::max(0, creditData.maxCredits - balance);

  CatchUp result{.nextDue = creditData.time.value_or(now + interval)};
  result.multiplier = multiplierAt(result.nextDue);
  // An absence this long fills the balance anyway, and settling it here keeps the loop below to at
  // most `deficit` steps.
  if (result.nextDue <= now && now - result.nextDue >= deficit * interval) {
    result.grant = deficit;
    result.nextDue = now + interval;
  }
  for (; result.nextDue <= now; result.nextDue += interval) {
    result.multiplier = multiplierAt(result.nextDue);
    result.grant += creditsPerRechargeStep * result.multiplier;
  }
  return result;
}

}  // namespace vantoro
