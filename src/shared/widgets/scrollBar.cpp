/*
 * Draws a scroll bar whose thumb is sized once, from the share of the content in view, and then
 * moved by update() as the content scrolls. The content's height is read only on construction, so
 * new content of another height needs a new bar.
 */
#include "shared/widgets/scrollBar.hpp"

#include "platform/display/shape.hpp"

namespace vantoro {
namespace {

constexpr double trackWidth = 50;
constexpr double inset = 4;
constexpr double thumbWidth = trackWidth - 2 * inset;
constexpr double cornerRadius = thumbWidth / 2;
constexpr Vec2 topRight{1, 0};

}  // namespace

// For a view 400 high and content of 1000, the range is 1000 - 392 = 608 and the thumb is 160
// high. Content that fits gives a thumb filling the inside of the track.
ScrollBar::ScrollBar(Group& parent, const Bounds& view, double contentHeight)
    : view_(view), range_(contentHeight - (view.height() - 2 * inset)) {
  const double shownShare = contentHeight > view.height() ? view.height() / contentHeight : 1;
  // It never reaches past the inside of its track.
  const double thumbHeight = std::min(view.height() * shownShare, view.height() - 2 * inset);
  track_ = parent.add<Rect>({.size = {trackWidth, view.height()},
                             .position = {view.xMax, view.yMin},
                             .anchor = topRight,
                             .color = Color::grey(0.2, 0.7),
                             .cornerRadius = cornerRadius});
  thumb_ = parent.add<Rect>({.size = {thumbWidth, std::max(thumbHeight, 0.0)},
                             .position = {view.xMax - inset, view.yMin + inset},
                             .anchor = topRight,
                             .color = Color::grey(0.8),
                             .cornerRadius = cornerRadius});
}

void ScrollBar::update(double contentY) const {
  // The clamp keeps the thumb in its track when the content is pulled past an end, and a range of
  // zero or less never becomes a divisor. With the numbers above, an offset of -304 is half way:
  // the thumb lies 4 + 0.5 * 232 = 120 below the view's top.
  const double scrolled = range_ > 0 ? std::clamp(-contentY / range_, 0.0, 1.0) : 0;
  thumb_->y = view_.yMin + inset + scrolled * (view_.height() - 2 * inset - thumb_->height);
}

}  // namespace vantoro
