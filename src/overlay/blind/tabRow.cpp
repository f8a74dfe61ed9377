/*
 * Builds a plate and an icon for each tab of the edition, then sizes, places and colours them. The
 * constructor only creates the pictures and ties their touches to the tab's number. layOut() sets
 * plates and scales, and ends in highlight(), which alone places the icons, so a turn keeps the
 * selected tab lit.
 */
#include "overlay/blind/tabRow.hpp"

#include <array>

#include "overlay/base/blindLayout.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// By TabKind.
constexpr std::array iconFrames{"UI_MenuButton_Home", "UI_MenuButton_Catalogue",
                                "UI_MenuButton_Highscores", "UI_MenuButton_Social",
                                "UI_MenuButton_InfoSettings"};
constexpr double iconShare = 0.85;

}  // namespace

TabRow::TabRow(const Context& context, Group& parent, const Handler& onTouch) : context_(context) {
  const MenuTabs tabs = MenuTabs::of(context.config);
  // Added before the icons, so every plate lies behind every icon, even a lifted one that reaches
  // over a neighbour.
  const auto plates = parent.add<Group>();
  for (const MenuTab& tab : tabs.tabs) {
    const SheetFrame icon = context.mainSheet.frame(iconFrames.at(static_cast<int>(tab.kind)));
    const Button& button = buttons_.emplace_back(Button{
        tab.number, plates->add<Image>({.frame = context.mainSheet.frame("UI_MenuButton_BG")}),
        parent.add<Image>({.frame = icon})});
    button.plate->name = "tab" + std::to_string(tab.number);
    for (const auto& part : {button.plate, button.icon}) {
      part->onTouch(std::bind_front(onTouch, tab.number));
      part->onTap([](const TapEvent&) { return true; });
    }
  }
}

void TabRow::layOut(const BlindLayout& layout) {
  const GameConfig& config = context_.config;
  const MenuTabs tabs = MenuTabs::of(config);
  const int extraGaps = config.canUseFacebookSDK ? 0 : config.isNorvelt ? 2 : 1;
  for (const Button& button : buttons_) {
    const Bounds box = layout.tabButton(tabs, button.number, extraGaps);
    button.plate->setSize(box.size());
    button.plate->setPosition(box.center());
    // An icon 170 wide on a button 100 wide gets 0.85 * 100 / 170 = 0.5. The lower bound of 1
    // prevents a division by zero.
    button.icon->setScale(iconShare * box.width() / std::max(button.icon->width, 1.0));
  }
  // Half its height up, a lifted icon would run into the corner logo in a row, and into its
  // neighbour or off the screen in a column.
  selectedLift_ = layout.isLandscape ? 0.08 : 0.25;
  highlight(highlighted_);
}

void TabRow::highlight(int number) {
  highlighted_ = number;
  for (const auto& [buttonNumber, plate, icon] : buttons_) {
    const bool isSelected = buttonNumber == number;
    plate->color = isSelected ? context_.images.accentColor : context_.images.secondaryColor;
    // Starts from the plate each time, so lifts do not add up and a deselected icon drops back.
    icon->setPosition(plate->position());
    // An icon 80 high at scale 0.5 rises by 0.25 * 80 * 0.5 = 10.
    if (isSelected) icon->y -= selectedLift_ * icon->height * icon->yScale;
  }
}

Ref<DisplayObject> TabRow::button(int number) const {
  const auto button = std::ranges::find(buttons_, number, &Button::number);
  return button == buttons_.end() ? nullptr : button->plate;
}

}  // namespace vantoro
