#include "player/dailyBonus.hpp"

#include <algorithm>
#include <utility>

#include "platform/core/random.hpp"
#include "platform/json/json.hpp"
#include "player/profile.hpp"
#include "player/tables/playDays.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {

DayChange compareDays(const DayOfYear& last, const DayOfYear& today) {
  constexpr int daysInYear = 365;
  // A clock set back into the year before starts no day.
  if (std::pair(today.year, today.day) <= std::pair(last.year, last.day)) return DayChange::none;
  const bool isNextDay = today.year == last.year && today.day == last.day + 1;
  const bool isNewYear = today.year - 1 == last.year && last.day >= daysInYear && today.day == 1;
  return isNextDay || isNewYear ? DayChange::followsOn : DayChange::afterGap;
}

DayChange countBonusDay(PlayDays& days, const DayOfYear& today) {
  const DayChange change = compareDays(days.lastWheelDay, today);
  if (change == DayChange::none) return change;

  if (change == DayChange::followsOn) {
    days.prevBonusDay = days.dailyBonusDay;
    days.dailyBonusDay = std::min(days.dailyBonusDay + 1, longestBonusStreak);
  } else {
    days.prevBonusDay = days.dailyBonusDay = 1;
  }
  days.lastWheelDay = today;
  days.newDayStarted = true;
  ++days.newDayCount;
  return change;
}

void drawEasterEggs(PlayDays& days, const GameConfig& config, Random& random) {
  constexpr int eggsPerDay = 2;
  if (std::exchange(days.eggDayCount, days.newDayCount) >= days.newDayCount) return;

  // Every tab but the first may hide one. The fourth exists only with the social network.
  days.easterEggs = config.canUseFacebookSDK ? std::vector{2, 3, 4} : std::vector{2, 3};
  const int lastTab = days.easterEggs.back();
  random.shuffle(days.easterEggs);
  days.easterEggs.resize(eggsPerDay);

  days.defaultTab = days.defaultTab >= lastTab ? 1 : days.defaultTab + 1;
  days.newDayReloadTab = true;
}

DayChange checkDailyBonusDay(PlayDays& days, Context& context) {
  const Json profile = loadProfile(context.jsonHandler);
  if (profile["isFirstStartup"].boolOr(true)) {
    days.newDayStarted = false;
    days.dailyBonusDay = 0;
    return DayChange::none;
  }
  // Only the first check of a run reads the streak: a day counted behind the splash is not saved
  // yet.
  if (days.dailyBonusDay == 0) {
    days.dailyBonusDay = profile["dailyBonusDay"].toInt(0, longestBonusStreak).value_or(0);
  }
  const DayChange change = countBonusDay(days, today(context));
  drawEasterEggs(days, context.config, context.random);
  return change;
}

DayOfYear today(const Context& context) {
  const DateTime date = context.clock.offsetDate();
  return {date.year, date.dayOfYear};
}

}  // namespace vantoro
