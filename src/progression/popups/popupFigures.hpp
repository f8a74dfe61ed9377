#pragma once

#include <string>

#include "platform/core/time.hpp"
#include "player/tables/creditData.hpp"

// The sums and the wording of the numbers that the lock and energy pop-ups show.

namespace vantoro {

/// As short as it can be: "5:59:59", "01:00", "09s".
std::string lockTimeText(Seconds timeLeft);

/// Always with the hours: "7:30:00", "0:00:59".
std::string countdownText(Seconds timeLeft);

/// How long the missing credits take when a step of `rechargeTime` runs `multiplier` times as fast.
RechargeSpan timeToFull(int missingCredits, RechargeSpan rechargeTime, double multiplier);

/// "x2", "x3.6"; from ten on without the decimal.
std::string multiplierText(double multiplier);

}  // namespace vantoro
