/*
 * Picks a build's tabs and finds them by kind or place. The searches by place are binary, so
 * `tabs` must stay sorted by number.
 */
#include "overlay/base/menuTabs.hpp"

#include <algorithm>
#include <ranges>

#include "shared/state/gameConfig.hpp"

namespace vantoro {

MenuTabs MenuTabs::of(const GameConfig& config) {
  using enum TabKind;
  if (config.isNorvelt) return {{{news, 1}, {settings, 3}}};
  if (!config.canUseFacebookSDK) return {{{news, 1}, {catalogue, 2}, {settings, 4}}};
  return {{{news, 1}, {catalogue, 2}, {scores, 3}, {timeline, 4}, {settings, 6}}};
}

std::optional<int> MenuTabs::numberOf(TabKind kind) const {
  const auto tab = std::ranges::find(tabs, kind, &MenuTab::kind);
  return tab == tabs.end() ? std::nullopt : std::optional(tab->number);
}

// With tabs at 1, 2 and 4, place 3 gives tab 4 and place 5 wraps to tab 1.
MenuTab MenuTabs::atOrAfter(int number) const {
  const auto tab = std::ranges::lower_bound(tabs, number, {}, &MenuTab::number);
  return tab == tabs.end() ? tabs.front() : *tab;
}

// With the same tabs, 4 gives 2, and 1 wraps to 4.
MenuTab MenuTabs::before(int number) const {
  const auto tab = std::ranges::lower_bound(tabs, number, {}, &MenuTab::number);
  return tab == tabs.begin() ? tabs.back() : *std::prev(tab);
}

}  // namespace vantoro
