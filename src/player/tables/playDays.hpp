#pragma once

#include <vector>

namespace vantoro {

struct DayOfYear {
  int year = 0;
  int day = 0;  ///< From 1.

  friend bool operator==(const DayOfYear&, const DayOfYear&) = default;
};

/// The days on which the game has been opened, the daily bonus's streak, and what a new day brings:
/// the easter eggs and the menu's default tab. The day rules (dailyBonus.hpp) decide it, Player
/// owns it, and everyone else reads it through Player::progress(). The profile keeps all of it but
/// `prevBonusDay` and the two flags, which last a run.
struct PlayDays {
  int dailyBonusDay = 0;  ///< Of the streak, 1 to 5; 0 for none. Saved only above 0.
  int prevBonusDay = 0;   ///< The streak's day before the last new day.
  DayOfYear lastWheelDay;
  int newDayCount = 1;          ///< Days on which the game has been opened.
  int eggDayCount = 0;          ///< `newDayCount` when the easter eggs were last drawn.
  std::vector<int> easterEggs;  ///< The tabs that hide today's eggs.
  int defaultTab = 1;           ///< The menu's tab that opens first.

  /// From the new day's count until the venue has reset the day's challenges.
  bool newDayStarted = false;
  /// From the move of `defaultTab` until the venue has shown it in the menu.
  bool newDayReloadTab = false;
};

}  // namespace vantoro
