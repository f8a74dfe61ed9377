#pragma once

#include <map>
#include <memory>

#include "screens/settings/settingsActions.hpp"
#include "screens/settings/subPage.hpp"
#include "shared/widgets/switch.hpp"

namespace vantoro {

/// The settings themselves: the language flags, the switches, and the buttons to reset, to log out
/// and to enter a promo code.
class OptionsPage : public SubPage {
public:
  OptionsPage(const Context& gameContext, Group& parent, const Bounds& box,
              SettingsActions& actions);

private:
  using Option = SettingsActions::Option;

  // Each of the rows is added at `nextY_`, and moves that on.
  void addFlags();
  void addSwitches();
  void addSwitch(Option option, std::string label);
  void addButtons();
  Ref<Group> addButton(const char* name, Vec2 position);
  void addLogOutButton(UserType network, bool isLinked, Vec2 position);
  void drawResetButton(bool isLoggedIn);
  double buttonFontSize(bool isLoggedIn) const;
  void removeLogOutButton(UserType network);

  SettingsActions& actions_;
  double nextY_ = 0;
  std::map<Option, std::unique_ptr<Switch>> switches_;
  Ref<Group> resetButton_;
  Ref<Group> redeemButton_;
  std::map<UserType, Ref<Group>> linkedButtons_;  // The log-out buttons that respond.
  Scope scope_;
};

}  // namespace vantoro
