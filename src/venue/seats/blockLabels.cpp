#include "venue/seats/blockLabels.hpp"

#include <fmt/format.h>

#include "shared/view.hpp"
#include "venue/rules/blockUnlocks.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds fadeTime = 500ms;
constexpr double nameFontShare = 0.05;  // Of the screen's shorter side.
constexpr double nameLiftShare = 0.052;
constexpr double nameOverhang = 75;
constexpr double shadowOffset = 5;
/// Without an outline a name is lost among the faces of a full block.
constexpr double outlineShare = 0.11;  // Of the font size.
constexpr Color outlineColor = Color::bytes(46, 4, 34);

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
  for (Text* copy : {&label->face(), &label->shadow()}) {
    copy->outlineWidth = fontSize * outlineShare;
    copy->outlineColor = outlineColor;
  }
  return label;
}

}  // namespace

BlockLabels::BlockLabels(const Context& context, const BlockUnlocks& unlocks, Group& parent)
    : context_(context),
      unlocks_(unlocks),
      seatTextLayer_(parent.add<Group>({.name = "seatLabels"})),
      nameLayer_(parent.add<Group>({.name = "blockNames"})),
      scope_(context.scheduler) {}

void BlockLabels::addBlock(const BlockLayout& layout) {
  const int number = blocks_.size() + 1;
  Block& block = blocks_.append(
      {.seatText = seatTextLayer_->add<Group>(),
       .name = nameLayer_->add<Group>({.name = fmt::format("blockName{}", number)})});
  const bool isPlayable = unlocks_.isPlayable(number);
  addName(block, layout, isPlayable ? std::nullopt : std::optional(unlocks_.limit(number)));
  block.seatText->alpha = isPlayable ? 1 : 0;
  block.name->alpha = isPlayable ? 0 : 1;
}

void BlockLabels::addName(Block& block, const BlockLayout& layout, std::optional<int> limit) {
  const double fontSize = context_.screen.Wp * nameFontShare;
  const Vec2 position = layout.center() - Vec2(0, context_.globals.CWp * nameLiftShare);
  const auto name = addText(context_, *block.name, layout.category, fontSize, position,
                            std::abs(layout.span().x) + nameOverhang);
  if (limit) {
    addUnlockLabel(block, position + Vec2(0, name->face().textSize().y / 2),
                   fontSize * unlockFontShare, *limit);
  }
}

void BlockLabels::addUnlockLabel(Block& block, Vec2 nameBottom, double fontSize, int limit) {
  block.unlockLabel = block.name->add<Group>({.position = nameBottom, .name = "unlockLabel"});
  Group& label = *block.unlockLabel;
  addText(context_, label, context_.phrases("unlocksAt"), fontSize, {0, phraseDrop});
  const auto number = addText(context_, label, std::to_string(limit), fontSize, limitOffset);
  label.add<Image>({.frame = context_.mainSheet.frame("UI_Blind_KeZ"),
                    .size = ticketSize,
                    .position = limitOffset + Vec2(number->face().textSize().x / 2 + ticketGap, 0),
                    .anchor = {0, 0.5}});
}

void BlockLabels::showSeatText(bool isZoomedIn) {
  isZoomedIn_ = isZoomedIn;
  for (const int number : blocks_.numbers()) {
    const bool showsSeats = isZoomedIn && unlocks_.isUnlocked(number);
    fade(blocks_[number].seatText, showsSeats && number != galleryIndex_);
    fade(blocks_[number].name, !showsSeats && number != galleryIndex_);
  }
}

void BlockLabels::setGalleryIndex(std::optional<int> block) {
  if (std::exchange(galleryIndex_, block) != block) showSeatText(isZoomedIn_);
}

void BlockLabels::hideAll() {
  for (const Block& block : blocks_) {
    for (const auto& group : {block.seatText, block.name}) {
      group->cancelTransitions();
      group->alpha = 0;
    }
  }
}

void BlockLabels::removeReachedUnlockLabels() {
  for (const int number : blocks_.numbers()) {
    const auto& label = blocks_[number].unlockLabel;
    if (label && unlocks_.isPlayable(number)) label->remove();
  }
}

void BlockLabels::fade(const Ref<Group>& group, bool isShown) {
  const double alpha = isShown ? 1 : 0;
  group->cancelTransitions();
  if (group->alpha != alpha) scope_.transition(group, {.alpha = alpha, .time = fadeTime});
}

}  // namespace vantoro
