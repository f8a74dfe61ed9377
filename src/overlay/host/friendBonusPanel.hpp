#pragma once

#include <vector>

#include "overlay/host/bonusPanel.hpp"
#include "overlay/host/typewriter.hpp"

namespace vantoro {

/// The reward for each friend who plays, counted out can by can.
class FriendBonusPanel final : public BonusPanel {
public:
  FriendBonusPanel(const HostModules& game, Popup& shell, const std::string& title, int friends);

  void step(Milliseconds elapsed) override;
  void touch(TouchPhase phase) override;

private:
  void addSum();
  void addTotal(int friends);
  void addInviteButton();
  void confirm() override { finished.emit(); }
  void pay() override;

  Ref<ShadowText> counter_;
  std::vector<Ref<Image>> icons_;
  std::size_t revealed_ = 0;
  TypingClock clock_{200ms};
};

}  // namespace vantoro
