#pragma once

#include <optional>

#include "overlay/topbar/pieChart.hpp"
#include "progression/popups/offerRow.hpp"
#include "progression/popups/popupParts.hpp"

namespace vantoro {

class Scope;

/// The two lower panels of the energy pop-up: the friends who play, and the multipliers of the
/// recharge written as a sum that ends in the charge dial.
class RechargePanels {
public:
  /// `friends` is their true number; the panels show `prevNumberFriends` of the log-in state.
  RechargePanels(const Context& context, const Player& player, Group& parent, const Bounds& area,
                 const EnergyPanelStyle& style, int friends);

  /// Call it every frame.
  void updateDial() { dial_->update(); }
  /// Shows the figures of one more friend, with a pulse.
  void countFriend(Scope& scope);

  // One of the first two is empty.
  const Ref<Image>& inviteButton() const { return inviteButton_; }
  const Ref<Image>& loginButton() const { return loginButton_; }
  const Ref<Image>& tuesdayIcon() const { return tuesdayIcon_; }

private:
  void addFriends(const Bounds& panel);
  void addFriendTiles(Vec2 centre);
  void addLoginOffer(const Bounds& panel);
  void addSum(const Bounds& panel);
  void addFriendsBox(const Bounds& box);
  void addDial(Vec2 centre);
  void addSign(const char* file, Vec2 position);
  Ref<Image> addRoundButton(const char* frame, const char* name, Vec2 position);
  Ref<ShadowText> write(PopupLabel label);
  void showFigures();

  const Context& context_;
  const Player& player_;
  Group& parent_;
  double k_;
  double iconSide_;
  int friends_;
  std::optional<PieChart> dial_;
  Ref<Image> inviteButton_;
  Ref<Image> loginButton_;
  Ref<Image> tuesdayIcon_;
  Ref<ShadowText> friendCount_;
  Ref<ShadowText> friendsRate_;
  Ref<ShadowText> totalRate_;
};

}  // namespace vantoro
