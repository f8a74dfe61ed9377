#pragma once

#include <functional>

#include "player/tables/creditData.hpp"

namespace vantoro {

inline constexpr int creditsPerRechargeStep = 2;
inline constexpr int tuesdayMultiplier = 3;

/// How much faster energy comes back for a player of the social network with this many friends who
/// play: 2 with none, and less and less more for each.
double friendsMultiplier(int friendCount);

/// The balance after a change. It never falls below 0, and a grant stops at the cap unless it may
/// pass it.
int changedBalance(int balance, int amount, int cap, bool allowOverMax);

struct CatchUp {
  int grant = 0;
  RechargeTime nextDue;
  int multiplier = 1;  ///< That of the last step's day.
};

/// The energy earned between the due time and now. `multiplierAt` gives the day's multiplier.
CatchUp catchUp(const CreditData& creditData, int balance, RechargeTime now,
                const std::function<int(RechargeTime)>& multiplierAt);

}  // namespace vantoro
