#pragma once

#include "overlay/base/menuTabs.hpp"
#include "platform/core/geometry.hpp"
#include "platform/display/displayMetrics.hpp"

namespace vantoro {

/// Where everything on the blind lies.
///
/// The blind is always as wide as the screen's shorter side and is measured as if the device were
/// upright. A turn only moves it as a whole, and moves its tabs and its page. All but `x`,
/// `raisedY` and `loweredY` is in the blind's own frame.
struct BlindLayout {
  /// The grid that margins are counted in.
  static constexpr double unit = 5;
  static constexpr int tokenSlots = 24;

  BlindLayout(const DisplayMetrics& metrics, bool isSmallDevice);

  bool isSmall;
  bool isLandscape;
  Vec2 origin;  ///< The upright screen's top left corner.
  Vec2 size;    ///< Of the upright screen.

  double closedMenuHeight;
  double yOffset;  ///< How much lower the bar hangs on a screen wider than the canvas.
  double x;
  double raisedY;
  double loweredY;

  Bounds bar;     ///< The bar's picture.
  Bounds track;   ///< The energy bar.
  Bounds ticker;  ///< The strip that the news scrolls along.
  Bounds header;  ///< The logo and the title.

  /// The middle of the band that holds the dial, the counter and the buttons.
  double badgeY;
  /// What the sizes of the dial and the badges are shares of.
  double badgeScale;

  /// Whether a point lies on what the bar's picture draws, and not on the clear foot below the
  /// swags, through which the seats show.
  bool isOnBar(Vec2 point) const;
  /// How far down the screen the raised bar draws: to the foot of its pull.
  double raisedFoot() const;
  double right() const { return origin.x + size.x; }
  double badgeSize() const { return 0.8 * badgeScale; }
  /// Of the ticker's badge, which hangs a fixed way below the top of the screen.
  Vec2 badgeCenter() const;
  /// The room for the seat counter.
  Bounds counter() const;
  double slotWidth() const { return track.width() / tokenSlots; }
  Vec2 slotCenter(int slot) const;

  /// The strip beyond the bar's right end that carries the tabs in landscape.
  Bounds edge() const;
  /// What rounds off the foot of that strip.
  Bounds corner() const;
  /// `extraGaps` spreads a landscape column by so many half buttons.
  Bounds tabButton(const MenuTabs& tabs, int number, int extraGaps = 0) const;
  Bounds page(const MenuTabs& tabs) const;

private:
  /// The top of the screen while the blind is down, give or take a margin.
  double loweredTop() const { return closedMenuHeight - (isLandscape ? size.x : size.y); }
};

}  // namespace vantoro
