#pragma once

namespace vantoro {

class Random;
struct Context;
struct DayOfYear;
struct GameConfig;
struct PlayDays;

inline constexpr int longestBonusStreak = 5;

enum class DayChange { none, followsOn, afterGap };

DayChange compareDays(const DayOfYear& last, const DayOfYear& today);

/// On a new day, lengthens or restarts the streak and sets `newDayStarted`.
DayChange countBonusDay(PlayDays& days, const DayOfYear& today);

/// Once a day, hides two easter eggs among the menu's tabs and moves the default tab on.
void drawEasterEggs(PlayDays& days, const GameConfig& config, Random& random);

/// Both of the above for today, once the tutorial is over. The caller saves after a new day.
DayChange checkDailyBonusDay(PlayDays& days, Context& context);

DayOfYear today(const Context& context);

}  // namespace vantoro
