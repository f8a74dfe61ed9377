/*
 * Builds a page whose top row of buttons switches between scrolling sheets, with one sheet visible
 * at a time. createScene() makes the sheets first, then a button for each, and then selects the
 * first one; addButtons() needs the number of sheets for its widths, and select() colours the
 * plates that addButtons() made. The selected index is shared by the queries and the scrolling,
 * which pass through it to the current sheet. Once exitScene() has run there are no tabs, and the
 * queries answer with empty values.
 */
#include "screens/settings/settingsScreen.hpp"

#include "ads/ads.hpp"
#include "overlay/blind/menuOverlay.hpp"
#include "screens/settings/creditsPage.hpp"
#include "screens/settings/infoPage.hpp"
#include "screens/settings/optionsPage.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double buttonHeight = 130;
constexpr double rowMargin = 25;
constexpr double cornerRadius = 30;
constexpr double creditsInset = 10;

}  // namespace

SettingsScreen::SettingsScreen(const Context& context, Ads& ads, MenuOverlay& blind,
                               SettingsActions& actions)
    : context_(context), ads_(ads), blind_(blind), actions_(actions) {}

SettingsScreen::~SettingsScreen() = default;

void SettingsScreen::createScene(const PageArea& area) {
  // Clears what an earlier call built, so that a second one does not add its tabs to the old ones.
  exitScene();
  ads_.googleAnalytics->visitPage("/settings", "Settings");
  group_ = area.group->add<Group>({.name = "settingsScreen"});

  const Bounds& page = area.bounds;
  // The row is 130 + 2 * 25 = 180 high, and the sheets start right below it.
  const Bounds row{page.xMin, page.yMin, page.xMax, page.yMin + buttonHeight + 2 * rowMargin};
  const Bounds sheet{page.xMin, row.yMax, page.xMax, page.yMax};
  tabs_.push_back({"settings", std::make_unique<OptionsPage>(context_, *group_, sheet, actions_)});
  if (!context_.unique.is(EditionKey::talbrisk)) {
    const Bounds inset = Bounds::around(sheet.center(), sheet.size() - Vec2{2 * creditsInset, 0});
    tabs_.push_back({"credits", std::make_unique<CreditsPage>(context_, *group_, inset)});
  }
  tabs_.push_back({"info", std::make_unique<InfoPage>(context_, *group_, sheet, actions_)});
  addButtons(row);
  select(0);
  blind_.reenableTabPress();
}

void SettingsScreen::exitScene() {
  // The sheets own views that hang in the group, so they go before it. `current_` keeps its value,
  // which is why currentPage() looks at the tabs first.
  tabs_.clear();
  group_.reset();
}

void SettingsScreen::addButtons(const Bounds& row) {
  const Language language = context_.phrases.langInUse();
  const bool hasLongWords =
      language == Language::de || language == Language::es || language == Language::pt;
  const double cell = row.width() / static_cast<double>(tabs_.size());
  for (std::size_t index = 0; index < tabs_.size(); ++index) {
    SubTab& tab = tabs_[index];
    // The middle of the button's cell: three tabs in a row from 0 to 600 have cells of 200 and
    // middles at 100, 300 and 500.
    const double x = row.xMin + (static_cast<double>(index) + 0.5) * cell;
    tab.button = group_->add<Group>({.position = {x, row.center().y}, .name = tab.phrase});
    tab.plate =
        tab.button->add<Rect>({.size = {0.9 * cell, buttonHeight}, .cornerRadius = cornerRadius});
    newShadowText(*tab.button, {.text = context_.phrases(tab.phrase),
                                .font = context_.images.fontsRaw.OSSemiBold,
                                .fontSize = row.width() / 21 * (hasLongWords ? 0.9 : 1),
                                .yOffset = 0,
                                .shadowOff = true})
        ->shrinkToWidth(tab.plate->width - cornerRadius);
    // The handler keeps the index, which select() needs to find both the plate and the sheet.
    tab.button->onTap([this, index](const TapEvent&) {
      buttonPress(context_);
      select(index);
      return true;
    });
  }
}

void SettingsScreen::select(std::size_t index) {
  current_ = index;
  for (const SubTab& tab : tabs_) {
    const bool isCurrent = &tab == &tabs_[index];
    tab.plate->color = isCurrent ? context_.images.accentColor : context_.images.secondaryColor;
    tab.page->setVisible(isCurrent);
  }
  // Choosing a tab, even the one already shown, starts it at its top with the cursor on the first
  // item.
  currentPage()->rewind();
  currentPage()->refresh();
}

SubPage* SettingsScreen::currentPage() const {
  return tabs_.empty() ? nullptr : tabs_[current_].page.get();
}

std::vector<Ref<DisplayObject>> SettingsScreen::getButtons() const {
  if (const SubPage* page = currentPage()) return page->items();
  return {};
}

std::optional<int> SettingsScreen::getCurrentIndex() const {
  if (const SubPage* page = currentPage()) return page->currentIndex();
  return {};
}

void SettingsScreen::scrollInDirection(ScrollDirection direction, int index,
                                       std::function<void(bool)> onDone) {
  SubPage* page = currentPage();
  const bool isVertical = direction == ScrollDirection::up || direction == ScrollDirection::down;
  // Sideways moves are not the sheet's business, and without a sheet there is nothing to scroll,
  // so both go to the base class.
  if (page == nullptr || !isVertical)
    return TabScreen::scrollInDirection(direction, index, std::move(onDone));
  // scrollToItem() limits the index to the sheet's items, so `onDone` hears true even when the
  // cursor was already at an end.
  page->scrollToItem(index, [onDone = std::move(onDone)] {
    if (onDone) onDone(true);
  });
}

std::vector<Ref<DisplayObject>> SettingsScreen::getSubTabButtons() const {
  std::vector<Ref<DisplayObject>> buttons;
  buttons.reserve(tabs_.size());
  for (const SubTab& tab : tabs_) buttons.emplace_back(tab.button);
  return buttons;
}

std::optional<int> SettingsScreen::getCurrentPage() const {
  if (tabs_.empty()) return {};
  return static_cast<int>(current_) + 1;
}

}  // namespace vantoro
