/*
 * Shows the five days of a streak as columns, ticks off the days behind and pays today's reward.
 * The reward and the day are settled in the constructor, and both the columns and pay() use those
 * stored values. Confirming ticks today and asks to close a moment later; the payment itself hangs
 * on the closing, so a panel closed with the back key pays as well.
 */
#include "overlay/host/dailyBonusPanel.hpp"

#include <fmt/format.h>

#include "overlay/host/bonusRules.hpp"
#include "overlay/host/hostModules.hpp"
#include "player/player.hpp"
#include "shared/net/analytics.hpp"
#include "shared/state/loginState.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr int streakDays = 5;
constexpr Milliseconds timeToSeeTheTick = 500ms;

constexpr Vec2 columnSize{0.172, 0.46};
constexpr double columnPitch = 0.176;
constexpr double columnY = 0.035;
constexpr double labelY = -0.145;
constexpr Vec2 canSize{0.14, 0.2275};
constexpr double canY = 0.025;
constexpr double tickY = 0.19;

// Centres the columns on the panel: day 3 stands at 0 and day 1 at (1 - 3) * 0.176 = -0.352.
double columnX(int day) {
  return (day - (streakDays + 1) / 2.0) * columnPitch;
}

}  // namespace

DailyBonusPanel::DailyBonusPanel(const HostModules& game, Popup& shell, const std::string& title)
    : BonusPanel(game, shell, title, game.context.phrases("consecutive")),
      reward_(dailyBonusReward(game.player.progress().days, game.context.login)),
      today_(game.player.startBonusDay()),
      scope_(game.context.scheduler) {
  for (int day = 1; day <= streakDays; ++day) addColumn(day);
  addConfirmButton(0);
}

void DailyBonusPanel::addColumn(int day) {
  const Context& context = game().context;
  const double x = columnX(day);
  if (day == today_) {
    addPicture("images/UI_DailyBonus_CurrentDay.png", {x, columnY}, columnSize)->color =
        context.images.secondaryColor;
    // A picture of its own, so that the tint of the column does not reach the lamps.
    addPicture("images/UI_DailyBonus_CurrentDayLamps.png", {x, columnY}, columnSize);
  } else {
    addPicture("images/UI_DailyBonus_Inset.png", {x, columnY}, columnSize);
  }
  addLabel(fmt::format("{} {}", context.phrases("day"), day), {x, labelY}, 0.04,
           columnSize.x * 0.72);
  addPicture(fmt::format("images/UI_DailyBonus_Cans_{}.png", day), {x, canY}, canSize);
  // Today's column is left without a tick here; confirm() adds it.
  if (day < today_) tick(day);
}

void DailyBonusPanel::tick(int day) {
  addIcon("tick", {columnX(day), tickY}, 0.085);
}

void DailyBonusPanel::confirm() {
  tick(today_);
  // Closing at once would slide the panel out before the new tick could be noticed.
  scope_.after(timeToSeeTheTick, [this] { finished.emit(); });
}

void DailyBonusPanel::pay() {
  game().context.analytics.logEvent(
      "dailybonus", {{"value", std::to_string(reward_)}, {"daysInRow", std::to_string(today_)}});
  Player& player = game().player;
  // The reward's name carries the count of new days, not the day of the streak that the analytics
  // event reports.
  game().events.rewardDue.emit(
      reward_, fmt::format("daily bonus of day {}", player.progress().days.newDayCount));
  // Only now, as the cans are on their way: until then the next start offers it again.
  player.savedChalData.dailyBonus = false;
  player.saveGameData();
}

}  // namespace vantoro
