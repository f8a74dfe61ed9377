#pragma once

#include <memory>
#include <optional>
#include <string>

#include "overlay/base/menuTabs.hpp"
#include "overlay/blind/tabScreen.hpp"
#include "platform/display/scope.hpp"
#include "platform/display/touch.hpp"
#include "shared/state/backKey.hpp"

namespace vantoro {

class HeaderItems;
class OverlayHost;
class Player;
class TabPages;
class Tips;
struct Context;
struct PlayDays;

/// The band of the bar in which the strip's round buttons stand, in getUIButtonGroup()'s frame.
struct UIButtonLimits {
  double top = 0;
  double bottom = 0;
  double left = 0;   ///< Where the seat counter ends.
  double right = 0;  ///< Where the ticker's badge begins.
};

/// The blind: the menu that hangs from the top of the screen. Raised, only the top bar shows;
/// lowered, it covers the venue with the page of the current tab.
///
/// The current tab and the flags outlive remove(). Every call is harmless while no blind is built.
class MenuOverlay {
public:
  MenuOverlay(Context& context, const Player& player, HeaderItems& headerItems, Tips& tips,
              OverlayHost& host);
  ~MenuOverlay();

  /// Builds the blind, raised and in place of any earlier one, and gives its group for the caller
  /// to put into its scene. The current page is opened a second later.
  Ref<Group> build();
  /// Closes the page too.
  void remove();
  bool exists() const { return blind_ != nullptr; }

  // Moving.

  void raiseBlind();
  /// Does nothing while the blind is locked, and on the first start.
  void toggleMenuGame();
  void lock(bool isLocked) { isLocked_ = isLocked; }
  /// Lets go of the blind as if the finger that holds it had been lifted.
  void endDrag();
  /// True too while there is no blind.
  bool getIsBlindRaised() const;
  bool getIsBlindLowered() const;

  /// Fade the whole blind.
  void hideMenu();
  void showMenu();
  /// Slides the dial, the counter, the buttons and the badge in from the right or out to the left.
  void showCentralObjects(bool show);

  // Tabs and pages.

  /// A tab without a page opens empty. Register nullptr before the page is destroyed.
  void registerPage(TabKind kind, TabScreen* page);
  /// Null for a tab without one.
  TabScreen* getPage(TabKind kind) const;
  MenuTabs menuTabs() const;
  MenuTab getCurrentTab() const;
  /// The button of the tab with that number; empty where the row has none.
  Ref<DisplayObject> getTabButton(int number) const;
  void reenableTabPress();

  /// Lower the blind, if it may be lowered, and press a tab.
  void autoScores();
  void autoSettings();
  /// `delayed` gives a page that is slow to build half a second before the blind comes down.
  void autoTabPress(int number, bool delayed = false);
  /// Builds the current page again without lowering the blind.
  void reloadTab();
  /// Makes the player's `defaultTab` the current one, unless the blind is down.
  void reloadDefault();
  /// Ignores an edition that the catalogue lacks.
  void passOpenGame(const std::string& editionKey);

  // Parts and measures. Without a blind a group is empty and a measure is 0.

  Ref<Group> getScoreGroup() const;
  /// The layer of the bar that holds the dial, the counter and the strip's buttons.
  Ref<Group> getUIButtonGroup() const;
  UIButtonLimits getUIButtonLimits() const;
  /// Of the bar's picture, whose top lies just above the screen. The width is 1 without a blind.
  double getBarHeight() const;
  double getWidth() const;
  /// The top of the energy bar on the screen.
  double getTotalPowerBarBGY() const;
  /// How far down the closed blind reaches, as the last build measured it; 0 before the first.
  double closedMenuHeight() const { return closedMenuHeight_; }
  /// The middle of the page, on the screen, and its height.
  Vec2 getBackgroundCenter() const;

  /// Called, until it is cleared, once the player has dragged the blind; for the tutorial.
  HandlerSlot waitForBlindDown;
  /// A new blind stands, with an empty button layer.
  Signal<> built;
  /// Every frame, after the blind has taken its place.
  Signal<> stepped;
  /// The blind is on its way down with the scores page current.
  Signal<> scoresShown;

private:
  struct Blind;

  void requestLowering();
  void noteLowering();
  void lowerOnto(TabKind kind);
  void selectTab(int number);
  void pressTab(int number, bool delayed);
  bool canBeDragged() const;
  void handleTouch(const TouchEvent& event);
  void fadeTo(double alpha);
  void step(Milliseconds dt);
  void layOut();

  Context& context_;
  const PlayDays& days_;
  HeaderItems& headerItems_;
  Tips& tips_;
  OverlayHost& host_;
  std::unique_ptr<TabPages> pages_;
  bool isLoweringAsked_ = false;  // A drag leaves it alone; it is what the toggle goes by.
  bool isLocked_ = false;
  double closedMenuHeight_ = 0;
  std::unique_ptr<Blind> blind_;
  Scope scope_;  // Of the present build.
};

}  // namespace vantoro
