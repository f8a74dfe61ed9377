#pragma once

#include <map>

#include "screens/settings/subPage.hpp"

namespace vantoro {

/// Who made the edition, and two badges that lead to web sites.
class CreditsPage : public SubPage {
public:
  CreditsPage(const Context& gameContext, Group& parent, const Bounds& box);

  /// Follows the language in use.
  void refresh() override;

private:
  /// Gives the y of its lower edge.
  double addBadge(const char* file, Vec2 size, double top, const char* linkSetting);

  std::map<std::size_t, Ref<Text>> lines_;  // By their row in `devCredits`.
};

}  // namespace vantoro
