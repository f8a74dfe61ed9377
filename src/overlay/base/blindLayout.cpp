/*
 * Computes the blind's geometry once, in the constructor, from the screen's metrics. The metrics
 * are first turned upright; the closed height follows from them, then the bar, and from the bar
 * the bands on it. The methods derive the remaining boxes from those stored values on request, and
 * just the tabs and the page look at how the device is turned.
 */
#include "overlay/base/blindLayout.hpp"

#include <algorithm>

namespace vantoro {
namespace {

constexpr double unit = BlindLayout::unit;
constexpr double smallDeviceScale = 1.3;
constexpr double restingY = 17 * unit;
constexpr double barOverhang = 22;
constexpr double tabGap = 3 * unit;
constexpr int tabsAcross = 6;

/// The bands of a bar's picture, as shares of its height.
struct BarBands {
  double badgeMiddle;
  double tickerTop;
  double tickerBottom;
  double braidTop;
  double valanceFoot;  ///< The lowest point of the swags.
  double pullFoot;     ///< The lowest point of the pull, which hangs below them.
};
constexpr BarBands slimBands{175.0 / 445, 257.0 / 445, 333.0 / 445,
                             339.0 / 445, 391.0 / 445, 415.0 / 445};
constexpr BarBands chunkyBands{195.0 / 485, 292.0 / 485, 362.0 / 485,
                               364.0 / 485, 416.0 / 485, 440.0 / 485};
/// The pull's sides, as shares of the picture's width.
constexpr double pullLeft = 730.0 / 1622;
constexpr double pullRight = 870.0 / 1622;

// Swaps the axes in landscape, so 800 by 400 becomes 400 by 800.
Vec2 upright(Vec2 value, bool isLandscape) {
  return isLandscape ? Vec2{value.y, value.x} : value;
}

double closedHeight(double top, bool isSmall) {
  const double height = 55 * unit + top;
  // Scaling the edge too would leave a very tall phone no room for its dial.
  constexpr double leastOnSmall = 62 * unit;
  // The floor wins on very tall screens alone. With the top at -100, scaling gives 227.5 against
  // 210; at -200 it gives 97.5, so 110 is used.
  return isSmall ? std::max(height * smallDeviceScale, top + leastOnSmall) : height;
}

}  // namespace

BlindLayout::BlindLayout(const DisplayMetrics& metrics, bool isSmallDevice)
    : isSmall(isSmallDevice),
      isLandscape(metrics.isLandscape()),
      origin(upright(metrics.screenOrigin, isLandscape)),
      size(upright(metrics.actualSize, isLandscape)),
      closedMenuHeight(closedHeight(origin.y, isSmall)) {
  const double canvasWidth = upright(metrics.contentSize, isLandscape).x;
  const double barDepth = closedMenuHeight + 14 * unit;
  // Zero when the screen is as wide as the canvas. A 360 wide screen on a 320 canvas, with a bar
  // depth of 345, gives 345 * 0.125 / 2, about 21.6.
  yOffset = barDepth * (size.x / canvasWidth - 1) / 2;

  // Zero in portrait. A landscape screen starting at (-80, 0) has the upright origin (0, -80),
  // which gives a shift of (-80, 80).
  const Vec2 shift = metrics.screenOrigin - origin;
  x = shift.x;
  raisedY = restingY + shift.y;
  loweredY = metrics.screenOrigin.y + metrics.actualSize.y - closedMenuHeight + 24 - yOffset;

  const double barBottom = barDepth + yOffset;
  // On a normal device the origin cancels out and this is 275 + 170 = 445, whatever the top is.
  const double barHeight = closedMenuHeight + 170 - origin.y;
  bar = {origin.x, barBottom - barHeight, right() + barOverhang, barBottom};

  // Taking `restingY` off again puts the track 10 below the top of the screen while the blind is
  // up, plus a quarter of `yOffset`.
  const double trackTop = origin.y - restingY + 2 * unit + yOffset / 4;
  track = {origin.x, trackTop, right(), trackTop + size.x / 26};

  const BarBands& bands = isSmall ? chunkyBands : slimBands;
  ticker = {origin.x, bar.yMin + bands.tickerTop * barHeight, right(),
            bar.yMin + bands.tickerBottom * barHeight};
  badgeY = bar.yMin + bands.badgeMiddle * barHeight;
  badgeScale = canvasWidth * 0.39 * 0.25 * (isSmall ? smallDeviceScale : 1);

  // With the blind lowered in portrait, this comes to 24 - `yOffset` below the top of the screen.
  const double headerTop = closedMenuHeight - size.y;
  header = {origin.x, headerTop, right(), headerTop + size.y / 7};
}

// A slim bar that is 445 high and starts at -100 ends at 291, but at 315 between the pull's sides,
// so a point at 300 counts on the pull alone.
bool BlindLayout::isOnBar(Vec2 point) const {
  const BarBands& bands = isSmall ? chunkyBands : slimBands;
  const double across = (point.x - bar.xMin) / bar.width();
  const bool isOnPull = across >= pullLeft && across <= pullRight;
  const double foot = bar.yMin + (isOnPull ? bands.pullFoot : bands.valanceFoot) * bar.height();
  return bar.contains(point) && point.y <= foot;
}

double BlindLayout::raisedFoot() const {
  const BarBands& bands = isSmall ? chunkyBands : slimBands;
  return raisedY + bar.yMin + bands.pullFoot * bar.height();
}

Vec2 BlindLayout::badgeCenter() const {
  return {right() - barOverhang - badgeSize() / 2 + (isSmall ? unit : 0),
          origin.y + 0.5 + 3 * unit + badgeSize() / 2 + yOffset};
}

Bounds BlindLayout::counter() const {
  return {origin.x + badgeScale + 4 * unit, badgeY - badgeScale / 2,
          origin.x + size.x * (isSmall ? 0.37 : 0.46), badgeY + badgeScale / 2};
}

// Slots count from 1. On a track 360 wide a slot takes 15, so slot 1 is centred 7.5 from the left
// end and slot 24 at 352.5.
Vec2 BlindLayout::slotCenter(int slot) const {
  return {track.xMin + (slot - 0.5) * slotWidth(), track.yMin - unit + slotWidth() / 2};
}

Bounds BlindLayout::edge() const {
  const double left = bar.xMin + 0.99 * bar.width();
  return {left, bar.yMin - size.x, left + size.x / tabsAcross - tabGap, bar.yMin};
}

Bounds BlindLayout::corner() const {
  // Its picture is drawn to meet the slim bar's braid.
  const double height = bar.height() * (isSmall ? chunkyBands.braidTop / slimBands.braidTop : 1);
  return {edge().xMin, bar.yMin, edge().xMax, bar.yMin + height};
}

Bounds BlindLayout::tabButton(const MenuTabs& tabs, int number, int extraGaps) const {
  if (isLandscape) {
    const double side = (size.x - 0.9 * bar.height()) / tabsAcross - tabGap;
    const double top =
        loweredTop() + tabGap + (number - 1) * (side + tabGap + extraGaps * side / 2);
    return Bounds::around({edge().center().x, top + side / 2}, {side, side});
  }
  const double side = size.x / tabsAcross - tabGap;
  const double left = origin.x + 2 * unit + (number - 1) * (side + tabGap);
  // The row's height depends on the highest number, but a button's side does not: 360 across gives
  // 60 for six positions and 120 for three.
  const double bottom = header.yMax + size.x / tabs.positions();
  return {left, bottom - side, left + side, bottom};
}

// The page ends 20 above the top of the screen while the blind is raised, and so is out of sight
// then.
Bounds BlindLayout::page(const MenuTabs& tabs) const {
  const Bounds firstTab = tabButton(tabs, 1);
  const double top = isLandscape ? firstTab.yMin : firstTab.yMax;
  return {origin.x + 2 * unit, top, right() - 2 * unit, origin.y - restingY - 4 * unit};
}

}  // namespace vantoro
