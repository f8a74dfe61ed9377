/*
 * Steers the cursor through the menu tabs and the page of the open one. Without a valid page the
 * arrows change tabs; inside one they move over its items, sub-tabs or score columns. In a page
 * the focus is an item, the row of sub-tabs or neither, and leavePage() clears it all. The tab in
 * focus is not kept here but read from the blind, which may refuse a press.
 */
#include "overlay/cursor/tabNavigator.hpp"

#include "overlay/blind/menuOverlay.hpp"
#include "overlay/cursor/remoteKeys.hpp"
#include "shared/widgets/reloadTabButton.hpp"

namespace vantoro {
namespace {

/// Until the scores page has moved a column.
constexpr Milliseconds columnMoveTime = 110ms;

ButtonFocus currentSubTab(const TabScreen& page) {
  return {page.getCurrentPage().value_or(1)};
}

}  // namespace

TabNavigator::TabNavigator(Scheduler& scheduler, MenuOverlay& blind,
                           const ReloadTabButton& reloadTabButton)
    : blind_(blind), reloadTabButton_(reloadTabButton), pageScope_(scheduler) {}

TabScreen* TabNavigator::page() const {
  // An empty pageName_ equals no kind, so it is read only when set. Once the blind shows another
  // tab, the page counts as left.
  return pageName_ == blind_.getCurrentTab().kind ? blind_.getPage(*pageName_) : nullptr;
}

void TabNavigator::enter() {
  leavePage();
  pressTab(tabButtonIndex, /*delayed=*/true);
}

void TabNavigator::pressTab(int number, bool delayed) {
  blind_.autoTabPress(number, delayed);
  // The blind refuses a press while a page is being built.
  tabButtonIndex = blind_.getCurrentTab().number;
}

void TabNavigator::enterPage() {
  const MenuTab tab = blind_.getCurrentTab();
  const TabScreen* screen = blind_.getPage(tab.kind);
  if (screen == nullptr || tab.kind == TabKind::news) return;

  const bool comesFromServer = tab.kind == TabKind::scores || tab.kind == TabKind::timeline;
  // Scores and timeline cannot be entered while the reload button is active or the page is moving.
  if (comesFromServer && (reloadTabButton_.isActive() || screen->getIsAnimating())) return;
  if (tab.kind == TabKind::catalogue) pressTab(tab.number, false);

  if (!screen->getButtons().empty()) {
    item_ = {tab.kind == TabKind::catalogue ? 1 : screen->getCurrentIndex().value_or(1)};
  }
  isOnPageTabButtons_ = !item_ && !screen->getSubTabButtons().empty();
  // A page with neither items nor sub-tabs is not entered, except for scores and timeline. There
  // point() falls back to the middle of the background.
  if (item_ || isOnPageTabButtons_ || comesFromServer) pageName_ = tab.kind;
}

void TabNavigator::leavePage() {
  pageScope_.clear();
  pageName_.reset();
  item_.reset();
  isOnPageTabButtons_ = false;
}

void TabNavigator::step(RemoteKeys& keys, bool isCursorShown) {
  TabScreen* screen = page();
  if (screen == nullptr) leavePage();
  // Its buttons come and go under the cursor, and the page knows which item is left there; the
  // scores page takes its cursor back to the first row when a count finishes.
  if (item_ && (pageName_ == TabKind::settings || pageName_ == TabKind::scores)) {
    item_ = {screen->getCurrentIndex().value_or(1)};
  }
  // The page check and the new item index come before this return, so that point() is right in
  // frames without a move too.
  if (!keys.mayMove()) return;
  if (screen == nullptr) return stepOnTabs(keys);
  // The keys are not told of a move here, so a press made while the scores page is busy stays in
  // line for the next frame.
  if (pageName_ != TabKind::scores || (isCursorShown && !screen->getIsAnimating())) {
    stepInPage(*screen, keys);
  }
}

void TabNavigator::stepOnTabs(RemoteKeys& keys) {
  // Only a fresh press changes the tab. A held arrow does not run through them, as each change
  // opens a page.
  if (const int by = keys.pressedVertical()) {
    const MenuTabs tabs = blind_.menuTabs();
    const int from = blind_.getCurrentTab().number;
    keys.moved();
    pressTab((by < 0 ? tabs.before(from) : tabs.after(from)).number, false);
  } else if (keys.horizontal() < 0) {
    keys.moved();
    enterPage();
  }
}

void TabNavigator::stepInPage(TabScreen& page, RemoteKeys& keys) {
  const bool isScores = pageName_ == TabKind::scores;
  if (const int down = keys.vertical()) {
    const bool isQuick = isScores || pageName_ == TabKind::timeline;
    keys.moved(isQuick ? RemoteKeys::quickInterval : RemoteKeys::repeatInterval);
    moveAlongItems(page, down);
  } else if (const int right = keys.horizontal()) {
    keys.moved(isScores ? RemoteKeys::quickInterval : RemoteKeys::repeatInterval);
    if (isOnPageTabButtons_) return moveAlongSubTabs(page, right);
    if (isScores && item_) return moveAlongColumns(page, right);
    // Right leaves the page. Left does nothing, but its press is used up all the same.
    if (right > 0) leavePage();
  }
}

void TabNavigator::moveAlongItems(TabScreen& page, int by) {
  const CursorButtons items = page.getButtons();
  // The content goes against the cursor: a step down scrolls it up.
  const ScrollDirection scroll = by > 0 ? ScrollDirection::up : ScrollDirection::down;
  if (isOnPageTabButtons_) {
    if (by < 0 || items.empty()) return;
    isOnPageTabButtons_ = false;
    item_ = ButtonFocus();
    page.scrollInDirection(scroll, item_->index, nullptr);
  } else if (item_ && (item_->step(by, items) || pageName_ == TabKind::scores)) {
    // At either end of the rows the score board itself may still move.
    page.scrollInDirection(scroll, item_->index, nullptr);
  } else if (by < 0 && !page.getSubTabButtons().empty()) {
    isOnPageTabButtons_ = true;
    item_.reset();
  }
}

void TabNavigator::moveAlongSubTabs(TabScreen& page, int by) {
  const CursorButtons subTabs = page.getSubTabButtons();
  ButtonFocus subTab = currentSubTab(page);
  // A sub-tab opens as soon as the cursor reaches it. Right from the last one leaves the page;
  // left from the first does nothing.
  if (subTab.step(by, subTabs)) {
    subTab.fire(subTabs);
  } else if (by > 0) {
    leavePage();
  }
}

void TabNavigator::moveAlongColumns(TabScreen& page, int by) {
  const auto settle = [this, by](bool hasMoved) {
    // Right in the last column moves nothing and so leaves the page, while left in the first
    // stays. Callback and wait both belong to pageScope_, which leavePage() clears.
    if (by > 0 && !hasMoved) return leavePage();
    pageScope_.after(columnMoveTime, [this] {
      // The page is looked up again, as the tab may have changed during the wait. The parameter
      // page hides the method, hence this->.
      if (const TabScreen* screen = this->page()) item_ = {screen->getCurrentIndex().value_or(1)};
    });
  };
  page.scrollInDirection(by > 0 ? ScrollDirection::left : ScrollDirection::right, item_->index,
                         pageScope_.guard(settle));
}

void TabNavigator::press(bool isCursorShown) {
  TabScreen* screen = page();
  if (screen == nullptr) return enterPage();
  // On the sub-tabs there is nothing to press, as moving there has already fired them.
  if (!item_) return;
  if (pageName_ != TabKind::scores) {
    item_->fire(screen->getButtons());
  } else if (isCursorShown) {
    screen->callCellTouch();
  }
}

std::optional<Vec2> TabNavigator::point() const {
  const TabScreen* screen = page();
  if (screen == nullptr) return cursorPointOf(blind_.getTabButton(blind_.getCurrentTab().number));
  if (isOnPageTabButtons_) return currentSubTab(*screen).point(screen->getSubTabButtons());
  if (!item_) return blind_.getBackgroundCenter();
  // A cell has the hand a quarter of its height down: 20 for a height of 80.
  if (const auto cell = screen->getCurrentCell())
    return cell->localToContent({0, cell->size().y / 4});
  return item_->point(screen->getButtons());
}

}  // namespace vantoro
