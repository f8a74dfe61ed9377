#pragma once

#include "overlay/host/bonusPanel.hpp"

namespace vantoro {

/// The reward for coming back day after day: five columns, with today's lit up.
class DailyBonusPanel final : public BonusPanel {
public:
  DailyBonusPanel(const HostModules& game, Popup& shell, const std::string& title);

private:
  void addColumn(int day);
  void tick(int day);
  void confirm() override;
  void pay() override;

  int reward_;
  int today_;
  Scope scope_;
};

}  // namespace vantoro
