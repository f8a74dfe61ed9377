/*
 * Builds two text groups for each block, one for seat numbers and one for its name, and fades
 * between them as the zoom, the unlocks and the open gallery change. Blocks are numbered by the
 * order in which addBlock is called, and that number is what the unlock rules are asked about.
 * addName also records how far each name may move, and keepNamesInView uses those figures to
 * slide, shrink or lift the names when the view has changed.
 */
#include "venue/seats/blockLabels.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "shared/state/visibleArea.hpp"
#include "shared/widgets/view.hpp"
#include "venue/rules/blockUnlocks.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds fadeTime = 500ms;
constexpr double nameFontShare = 0.05;  // Of the screen's shorter side.
constexpr double nameLiftShare = 0.052;
// Added to the block's span, half on each side, so a name may reach 37.5 past its block at either
// end.
constexpr double nameOverhang = 75;
/// A name at the edge of the screen shrinks so far to stay whole, and beyond that is cut off.
constexpr double smallestNameScale = 0.75;
constexpr double shadowOffset = 5;
/// Without an outline a name is lost among the faces of a full block.
constexpr double outlineShare = 0.11;  // Of the font size.
constexpr Color outlineColor = Color::bytes(46, 4, 34);
constexpr double edgeShare = 0.15;  // Of the font size: the least room between a name and the edge.

constexpr double unlockFontShare = 0.7;  // Of the name's size.
constexpr double phraseDrop = 100;
constexpr Vec2 limitOffset{-100, 225};
constexpr Vec2 ticketSize{156, 120};
constexpr double ticketGap = 16;

Ref<ShadowText> addText(const Context& context, Group& parent, std::string text, double fontSize,
                        Vec2 position, double width = 0) {
  auto label = newShadowText(parent, {.text = std::move(text),
                                      .font = context.images.fontsRaw.OSBold,
                                      .fontSize = fontSize,
                                      .position = position,
                                      .width = width,
                                      .align = TextAlign::center,
                                      .shadowColor = Color::black(),
                                      .xOffset = -shadowOffset,
                                      .yOffset = -shadowOffset});
  // The shadow gets the same outline as the face, so that both copies keep one shape.
  for (Text* copy : {&label->face(), &label->shadow()}) {
    copy->outlineWidth = fontSize * outlineShare;
    copy->outlineColor = outlineColor;
  }
  return label;
}

struct Span {
  double from;
  double to;
};

/// How far to move `name` so that it lies within `view`, without leaving `allowed`: as near as
/// that comes, and not at all when it already fits.
double slideIntoView(Span name, Span allowed, Span view) {
  // The right edge is tested last, so it wins when the name is wider than the view. A name at 100
  // to 300, allowed 50 to 400, in a view from 250 to 600 asks for a shift of 150 and gets 100.
  // Both clamp limits include 0, so a name that already sticks out of its range is never pushed
  // farther out.
  double shift = 0;
  if (name.from < view.from) shift = view.from - name.from;
  if (name.to + shift > view.to) shift = view.to - name.to;
  return std::clamp(shift, std::min(0.0, allowed.from - name.from),
                    std::max(0.0, allowed.to - name.to));
}

}  // namespace

BlockLabels::BlockLabels(const Context& context, const BlockUnlocks& unlocks, Group& parent)
    : context_(context),
      unlocks_(unlocks),
      seatTextLayer_(parent.add<Group>({.name = "seatLabels"})),
      nameLayer_(parent.add<Group>({.name = "blockNames"})),
      scope_(context.scheduler) {}

void BlockLabels::addBlock(const BlockLayout& layout) {
  // Taken before the append, so the first block is 1.
  const int number = blocks_.size() + 1;
  Block& block = blocks_.append(
      {.seatText = seatTextLayer_->add<Group>(),
       .name = nameLayer_->add<Group>({.name = fmt::format("blockName{}", number)})});
  const bool isPlayable = unlocks_.isPlayable(number);
  addName(block, layout, isPlayable ? std::nullopt : std::optional(unlocks_.limit(number)));
  // Set at once, without a fade, and by the limit alone; showSeatText later goes by whether the
  // block is unlocked.
  block.seatText->alpha = isPlayable ? 1 : 0;
  block.name->alpha = isPlayable ? 0 : 1;
}

void BlockLabels::addName(Block& block, const BlockLayout& layout, std::optional<int> limit) {
  const double fontSize = context_.screen.Wp * nameFontShare;
  const Vec2 position = layout.center() - Vec2(0, context_.screen.CWp * nameLiftShare);
  const double width = std::abs(layout.span().x) + nameOverhang;
  const auto name = addText(context_, *block.name, layout.category, fontSize, position, width);
  block.nameText = name;
  // Without an unlock label its reach is a single point in the middle, which adds nothing to the
  // name's own width in keepNameInView.
  block.unlockFrom = block.unlockTo = position.x;
  // The range equals the width the text wraps to: a centre of 500 and a span of 300 give a width
  // of 375 and a range from 312.5 to 687.5.
  block.mayFrom = position.x - width / 2;
  block.mayTo = position.x + width / 2;
  block.textWidth = name->face().textSize().x;
  if (limit) {
    addUnlockLabel(block, position + Vec2(0, name->face().textSize().y / 2),
                   fontSize * unlockFontShare, *limit);
    // These bounds are relative to the label, which stands at position.x, hence the sums below.
    const Bounds unlock = block.unlockLabel->localBounds();
    block.unlockFrom = position.x + unlock.xMin;
    block.unlockTo = position.x + unlock.xMax;
  }
}

void BlockLabels::addUnlockLabel(Block& block, Vec2 nameBottom, double fontSize, int limit) {
  block.unlockLabel = block.name->add<Group>({.position = nameBottom, .name = "unlockLabel"});
  Group& label = *block.unlockLabel;
  addText(context_, label, context_.phrases("unlocksAt"), fontSize, {0, phraseDrop});
  const auto number = addText(context_, label, std::to_string(limit), fontSize, limitOffset);
  // The ticket follows the number's width: a number 60 wide around -100 puts the ticket at -100 +
  // 30 + 16 = -54.
  label.add<Image>({.frame = context_.mainSheet.frame("UI_Blind_KeZ"),
                    .size = ticketSize,
                    .position = limitOffset + Vec2(number->face().textSize().x / 2 + ticketGap, 0),
                    .anchor = {0, 0.5}});
}

void BlockLabels::showSeatText(bool isZoomedIn) {
  isZoomedIn_ = isZoomedIn;
  for (const int number : blocks_.numbers()) {
    // A locked block keeps its name even from close by, and the gallery's block shows neither
    // text.
    const bool showsSeats = isZoomedIn && unlocks_.isUnlocked(number);
    fade(blocks_[number].seatText, showsSeats && number != galleryIndex_);
    fade(blocks_[number].name, !showsSeats && number != galleryIndex_);
  }
}

void BlockLabels::setGalleryIndex(std::optional<int> block) {
  // Fades again only when the index really changes, with the zoom state last given to
  // showSeatText.
  if (std::exchange(galleryIndex_, block) != block) showSeatText(isZoomedIn_);
}

void BlockLabels::hideAll() {
  for (const Block& block : blocks_) {
    for (const auto& group : {block.seatText, block.name}) {
      // A fade still running would bring the text back after alpha is set to 0.
      group->cancelTransitions();
      group->alpha = 0;
    }
  }
}

void BlockLabels::removeReachedUnlockLabels() {
  for (const int number : blocks_.numbers()) {
    const auto& label = blocks_[number].unlockLabel;
    // Goes by the limit, not by the unlock, so a block that is playable but not yet taken loses
    // the label and keeps its name.
    if (label && unlocks_.isPlayable(number)) label->remove();
  }
}

void BlockLabels::keepNamesInView(const std::optional<Bounds>& keyHints) {
  const VisibleArea& screen = context_.screen;
  // The outline and the shadow lie outside the letters.
  const double margin = screen.Wp * nameFontShare * (outlineShare + edgeShare);
  const double viewLeft = nameLayer_->contentToLocal({screen.minVisX, 0}).x + margin;
  const double viewRight = nameLayer_->contentToLocal({screen.maxVisX, 0}).x - margin;
  // In the layer's coordinates the hints shift whenever the camera moves, up and down included, so
  // the comparison below notices moves that leave the left and right edges as they were.
  std::optional<Bounds> hintsInLayer;
  if (keyHints) {
    const Vec2 from = nameLayer_->contentToLocal({keyHints->xMin, keyHints->yMin});
    const Vec2 to = nameLayer_->contentToLocal({keyHints->xMax, keyHints->yMax});
    hintsInLayer = Bounds{from.x, from.y, to.x, to.y};
  }
  const std::pair view{Vec2{viewLeft, viewRight}, hintsInLayer};
  if (std::exchange(lastView_, view) == lastView_) return;
  for (const Block& block : blocks_) {
    // Sliding and shrinking come first, since they change the bounds that are tested against the
    // hints.
    keepNameInView(block, viewLeft, viewRight);
    if (keyHints) keepNameOffHints(block, *keyHints);
  }
}

// A television's key hints stand in the screen's lower corner, where the close-up leaves room
// beside its block: the next block's name and unlock count would lie under them, cut or hidden.
void BlockLabels::keepNameOffHints(const Block& block, const Bounds& keyHints) {
  // Measured from the unmoved place. Otherwise a name lifted last time would no longer overlap and
  // would fall back onto the hints.
  block.name->y = 0;
  const Bounds label = block.name->contentBounds();
  if (!label.overlaps(keyHints)) return;
  const double margin = context_.screen.Wp * nameFontShare * edgeShare;
  // A label from 500 to 700 over hints that begin at 650, with a margin of 10, rises by 60. The
  // second term stops it at the top of the screen, and its floor of 0 keeps the label from being
  // moved down.
  const double lift = std::min(label.yMax - keyHints.yMin + margin,
                               std::max(label.yMin - context_.screen.minVisY - margin, 0.0));
  // The difference of two converted points turns a distance on the screen into one in the layer,
  // without the layer's own offset.
  block.name->y = nameLayer_->contentToLocal({0, label.yMax - lift}).y -
                  nameLayer_->contentToLocal({0, label.yMax}).y;
}

void BlockLabels::keepNameInView(const Block& block, double viewFrom, double viewTo) {
  // The visible part of the name's range, negative when the block is off the screen; the clamp
  // then gives the smallest scale. With 150 visible, a text of 180 shrinks to 0.83; with 100 it
  // stops at 0.75, which is 135 wide.
  const double shown = std::min(block.mayTo, viewTo) - std::max(block.mayFrom, viewFrom);
  const double fit = std::clamp(shown / block.textWidth, smallestNameScale, 1.0);
  block.nameText->shrinkToWidth(block.nameText->face().size().x * fit);

  const double half = block.textWidth * fit / 2;
  // Covers the unlock label as well, so that name and label come into view together. It is worked
  // out from the unmoved place, so x is set anew each time and does not add up.
  const Span reach{std::min(block.middle() - half, block.unlockFrom),
                   std::max(block.middle() + half, block.unlockTo)};
  block.name->x = slideIntoView(reach, {block.mayFrom, block.mayTo}, {viewFrom, viewTo});
}

void BlockLabels::fade(const Ref<Group>& group, bool isShown) {
  const double alpha = isShown ? 1 : 0;
  // Cancelled even when alpha is already right, because a fade begun the other way would carry it
  // off again.
  group->cancelTransitions();
  if (group->alpha != alpha) scope_.transition(group, {.alpha = alpha, .time = fadeTime});
}

}  // namespace vantoro
