#include "player/dailyBonus.hpp"

#include <algorithm>
#include <utility>

#include "platform/core/random.hpp"
#include "platform/json/json.hpp"
#include "player/profile.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/globals.hpp"

namespace vantoro {

DayChange compareDays(const DayOfYear& last, const DayOfYear& today) {
  constexpr int daysInYear = 365;
  // A clock set back into the year before starts no day.
  if (std::pair(today.year, today.day) <= std::pair(last.year, last.day)) return DayChange::none;
  const bool isNextDay = today.year == last.year && today.day == last.day + 1;
  const bool isNewYear = today.year - 1 == last.year && last.day >= daysInYear && today.day == 1;
  return isNextDay || isNewYear ? DayChange::followsOn : DayChange::afterGap;
}

DayChange countBonusDay(Globals& globals, const DayOfYear& today) {
  const DayChange change = compareDays(globals.lastWheelDay, today);
  if (change == DayChange::none) return change;

  if (change == DayChange::followsOn) {
    globals.prevBonusDay = globals.dailyBonusDay;
    globals.dailyBonusDay = std::min(globals.dailyBonusDay + 1, longestBonusStreak);
  } else {
    globals.prevBonusDay = globals.dailyBonusDay = 1;
  }
  globals.lastWheelDay = today;
  globals.newDayStarted = true;
  ++globals.newDayCount;
  return change;
}

void drawEasterEggs(Globals& globals, const GameConfig& config, Random& random) {
  constexpr int eggsPerDay = 2;
  if (std::exchange(globals.eggDayCount, globals.newDayCount) >= globals.newDayCount) return;

  // Every tab but the first may hide one. The fourth exists only with the social network.
  globals.easterEggs = config.canUseFacebookSDK ? std::vector{2, 3, 4} : std::vector{2, 3};
  const int lastTab = globals.easterEggs.back();
  random.shuffle(globals.easterEggs);
  globals.easterEggs.resize(eggsPerDay);

  globals.defaultTab = globals.defaultTab >= lastTab ? 1 : globals.defaultTab + 1;
  globals.newDayReloadTab = true;
}

DayChange checkDailyBonusDay(Context& context) {
  Globals& globals = context.globals;
  const Json profile = loadProfile(context.jsonHandler);
  if (profile["isFirstStartup"].boolOr(true)) {
    globals.newDayStarted = false;
    globals.dailyBonusDay = 0;
    return DayChange::none;
  }
  // Only the first check of a run reads the streak: a day counted behind the splash is not saved
  // yet.
  if (globals.dailyBonusDay == 0) {
    globals.dailyBonusDay = profile["dailyBonusDay"].toInt(0, longestBonusStreak).value_or(0);
  }
  const DayChange change = countBonusDay(globals, today(context));
  drawEasterEggs(globals, context.config, context.random);
  return change;
}

DayOfYear today(const Context& context) {
  const DateTime date = context.clock.offsetDate();
  return {date.year, date.dayOfYear};
}

}  // namespace vantoro
