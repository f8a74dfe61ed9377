#pragma once

#include "overlay/base/menuTabs.hpp"
#include "overlay/blind/tabScreen.hpp"
#include "overlay/cursor/buttonFocus.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

class MenuOverlay;
class ReloadTabButton;
class RemoteKeys;

/// The cursor on the lowered blind. Up and down go through the tabs, left or the centre key into
/// the page, and right out of it again.
class TabNavigator {
public:
  TabNavigator(Scheduler& scheduler, MenuOverlay& blind, const ReloadTabButton& reloadTabButton);

  /// The tab that enter() presses.
  int tabButtonIndex = 1;

  /// Presses the tab, which brings the blind down.
  void enter();
  /// The page that the cursor is in; nothing while it is on the tabs.
  std::optional<TabKind> pageName() const { return pageName_; }
  void leavePage();

  void step(RemoteKeys& keys, bool isCursorShown);
  void press(bool isCursorShown);
  std::optional<Vec2> point() const;

private:
  TabScreen* page() const;
  void stepOnTabs(RemoteKeys& keys);
  void pressTab(int number, bool delayed);
  void enterPage();
  void stepInPage(TabScreen& page, RemoteKeys& keys);
  void moveAlongItems(TabScreen& page, int by);
  void moveAlongSubTabs(TabScreen& page, int by);
  void moveAlongColumns(TabScreen& page, int by);

  MenuOverlay& blind_;
  const ReloadTabButton& reloadTabButton_;
  std::optional<TabKind> pageName_;
  std::optional<ButtonFocus> item_;
  bool isOnPageTabButtons_ = false;
  Scope pageScope_;
};

}  // namespace vantoro
