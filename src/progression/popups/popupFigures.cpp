/*
 * Turns times and multipliers into the short texts that players read, and works out how long a
 * recharge takes.
 */
#include "progression/popups/popupFigures.hpp"

#include <fmt/format.h>

#include <cmath>

#include "player/energyRules.hpp"

namespace vantoro {

std::string lockTimeText(Seconds timeLeft) {
  // The largest unit left picks the form: 3600 s gives "1:00:00", 3599 s gives "59:59" and 59 s
  // gives "59s".
  if (timeLeft >= 1h) return countdownText(timeLeft);
  if (timeLeft >= 1min) return fmt::format("{:02}:{:02}", timeLeft / 1min, timeLeft % 1min / 1s);
  return fmt::format("{:02}s", timeLeft.count());
}

std::string countdownText(Seconds timeLeft) {
  return fmt::format("{}:{:02}:{:02}", timeLeft / 1h, timeLeft % 1h / 1min, timeLeft % 1min / 1s);
}

RechargeSpan timeToFull(int missingCredits, RechargeSpan rechargeTime, double multiplier) {
  return rechargeTime * missingCredits / creditsPerRechargeStep / multiplier;
}

std::string multiplierText(double multiplier) {
  // Rounding starts at ten: 12.6 gives "x13", but 9.96 stays "x9.96".
  return fmt::format("x{:g}", multiplier >= 10 ? std::round(multiplier) : multiplier);
}

}  // namespace vantoro
