/*
 * Keeps a cursor over the items of a scrolling sheet, moves the view so that the current item
 * shows, and gives the derived sheets their means of drawing labels and buttons. Items are counted
 * from 1 for callers and from 0 in the vector. Boxes are in the unscaled frame of the content,
 * while the scroll offset is in that of the view, 0 at the top and negative further down, so the
 * content's scale has to be applied between the two.
 */
#include "screens/settings/subPage.hpp"

#include <algorithm>

#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double bottomMargin = 60;
constexpr double faceLift = -10;
constexpr double cornerRadius = 30;
constexpr double outlineWidth = 8;
constexpr Milliseconds scrollTime = 200ms;

}  // namespace

SubPage::SubPage(const Context& gameContext, Group& parent, const Bounds& box, bool showsScrollBar)
    : context(gameContext),
      view_(parent.add<ScrollView>({.scheduler = context.scheduler,
                                    .size = box.size(),
                                    .position = box.center(),
                                    .bottomPadding = bottomMargin,
                                    .showsScrollBar = showsScrollBar})) {}

void SubPage::scrollToItem(int index, std::function<void()> onDone) {
  // With five items, 0 becomes 1 and 9 becomes 5, so callers may step past either end.
  currentIndex_ = std::clamp(index, 1, static_cast<int>(items_.size()));
  const auto at = static_cast<std::size_t>(currentIndex_ - 1);
  // What belongs to the item reaches down to the next one, as the names under a heading do.
  const double top = boxOf(*items_[at]).yMin - outlineWidth;
  double end = boxOf(*items_[at]).yMax + outlineWidth;
  // The larger value keeps the item's own bottom in view when the next item stands beside it
  // rather than below.
  end = std::max(end, at + 1 < items_.size() ? boxOf(*items_[at + 1]).yMin
                                             : content().localBounds().yMax + outlineWidth);

  // In the frame of the view, whose top is 0. What does not fit shows from its top.
  const double scale = content().yScale;
  const double offset = view_->offset();
  double wanted = offset;
  // In a view 600 high at scale 1 and offset -100, an item from 50 to 200 is cut off above and
  // wants -50; one from 500 to 800 ends at 700 and wants 600 - 800 = -200.
  if (scale * top + offset < 0 || scale * (end - top) > view_->height) {
    wanted = -scale * top;
  } else if (scale * end + offset > view_->height) {
    wanted = view_->height - scale * end;
  }
  // Called even when the offset stays the same, so that `onDone` is handed on in every case.
  view_->scrollTo(std::clamp(wanted, view_->minOffset(), 0.0), scrollTime, std::move(onDone));
}

Bounds SubPage::boxOf(const DisplayObject& item) {
  return item.transform()(item.localBounds());
}

void SubPage::rewind() {
  currentIndex_ = 1;
  view_->scrollTo(0);
}

void SubPage::removeItem(const Ref<DisplayObject>& item) {
  const auto found = std::ranges::find(items_, item);
  if (found == items_.end()) return;
  // An index from 0 is compared with a cursor from 1, so this holds for the current item too. With
  // the cursor on 3, removing item 1, 2 or 3 moves it to 2, and removing item 4 leaves it. It is
  // worked out before the erase, which invalidates `found`.
  const bool shiftsCursor = found - items_.begin() < currentIndex_;
  item->remove();
  items_.erase(found);
  if (shiftsCursor) scrollToItem(currentIndex_ - 1);
}

void SubPage::shrinkToFit() const {
  // With the same room below the content as a scrolled page has at its end.
  const double scale = std::min(1.0, view_->height / (content().localBounds().yMax + bottomMargin));
  content().setScale(scale);
  // Scaling leaves the left edge where it is, so half of the freed width goes there: a sheet 500
  // wide at scale 0.6 moves by 100.
  content().x = width() * (1 - scale) / 2;
}

double SubPage::fontFactor(std::initializer_list<Language> languages, double factor) const {
  return std::ranges::count(languages, context.phrases.langInUse()) > 0 ? factor : 1;
}

Ref<ShadowText> SubPage::addLabel(Group& parent, std::string text, double fontSize, Vec2 position,
                                  double anchorX, double room) const {
  auto label = newShadowText(parent, {.text = std::move(text),
                                      .font = context.images.fontsRaw.OSReg,
                                      .fontSize = fontSize,
                                      .position = position,
                                      .anchor = {anchorX, 0.5},
                                      .yOffset = faceLift});
  label->shrinkToWidth(room);
  return label;
}

void SubPage::drawButton(Group& button, Vec2 size, std::string label, double fontSize,
                         double margin) const {
  // Emptying the group first lets a button be drawn again with another label without piling up
  // plates.
  button.removeChildren();
  const auto plate = button.add<Rect>(
      {.size = size, .color = context.images.logoColor, .cornerRadius = cornerRadius});
  // The page fades to the plate's own colour at its sides.
  plate->strokeWidth = outlineWidth;
  plate->strokeColor = context.images.secondaryColor;
  addLabel(button, std::move(label), fontSize, {}, 0.5, size.x - 2 * margin);
}

}  // namespace vantoro
