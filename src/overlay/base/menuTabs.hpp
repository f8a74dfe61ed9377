#pragma once

#include <optional>
#include <vector>

namespace vantoro {

struct GameConfig;

enum class TabKind { news, catalogue, scores, timeline, settings };

struct MenuTab {
  TabKind kind = TabKind::news;
  int number = 1;  ///< Its place in the row.
};

/// The tabs of a build. Their numbers have gaps and differ between builds, so tell tabs apart by
/// their kind.
struct MenuTabs {
  static MenuTabs of(const GameConfig& config);

  std::vector<MenuTab> tabs;  ///< In the order of the row; never empty.

  /// The places in the row, the empty ones included.
  int positions() const { return tabs.back().number; }
  std::optional<int> numberOf(TabKind kind) const;
  /// The tab with that number or, where there is none, the next one; after the last, the first.
  MenuTab atOrAfter(int number) const;
  /// The neighbours of a place, round the ends of the row.
  MenuTab after(int number) const { return atOrAfter(number + 1); }
  MenuTab before(int number) const;
};

}  // namespace vantoro
