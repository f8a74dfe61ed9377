/*
 * Keeps the current tab and sends open, close and movement calls to its page alone, except that
 * blindRemoved() reaches every registered page.
 */
#include "overlay/blind/tabPages.hpp"

#include "player/tables/playDays.hpp"

namespace vantoro {

void TabPages::registerPage(TabKind kind, TabScreen* page) {
  // The old page must get its exitScene() before it is replaced.
  if (kind == current().kind) close();
  pages_[kind] = page;
}

TabScreen* TabPages::find(TabKind kind) const {
  const auto entry = pages_.find(kind);
  return entry == pages_.end() ? nullptr : entry->second;
}

MenuTab TabPages::current() const {
  return MenuTabs::of(config_).atOrAfter(selected_.value_or(days_.defaultTab));
}

void TabPages::select(int number) {
  // Closed before selected_ changes, because openPage() finds the page through the current tab.
  close();
  selected_ = number;
  if (!lastRest_) lastRest_ = {current().number, false};
}

void TabPages::open(const PageArea& area) {
  close();
  isOpen_ = true;
  if (TabScreen* page = openPage()) {
    page->createScene(area);
  } else {
    // With no page to allow the next press, the tabs would stay blocked.
    reenablePress();
  }
}

void TabPages::close() {
  TabScreen* page = openPage();
  // Cleared before exitScene(), so a close() from within it does nothing.
  isOpen_ = false;
  if (page != nullptr) page->exitScene();
}

void TabPages::reportRest(bool isDown) {
  const Rest rest{current().number, isDown};
  if (std::exchange(lastRest_, rest) == rest) return;
  if (TabScreen* page = openPage()) page->blindDown(isDown);
}

void TabPages::followBlind(bool isRaised) {
  if (TabScreen* page = openPage()) page->followBlind(isRaised);
}

void TabPages::blindRemoved() {
  close();
  for (const auto& [kind, page] : pages_) {
    if (page != nullptr) page->blindRemoved();
  }
}

}  // namespace vantoro
