/*
 * Builds a label from two copies of one text and keeps its anchor where it was asked for. The
 * constructor leaves both copies empty and newShadowText() fills them in, so the other methods,
 * which use them untested, rely on it. Each change of text or scale is followed by place(), unless
 * the caller of setText() declines it.
 */
#include "shared/widgets/shadowText.hpp"

namespace vantoro {
namespace {

constexpr double faceLiftsToFontSize = 15;

}  // namespace

ShadowText::ShadowText(Stage& stage, const Options& options)
    : Group(stage, {}), anchorPosition_(options.position), labelAnchor_(options.anchor) {}

Ref<ShadowText> newShadowText(Group& parent, const ShadowText::Options& options) {
  auto label = parent.add<ShadowText>(options);
  const auto addCopy = [&](Vec2 position, const Color& color) {
    return label->add<Text>({.text = options.text,
                             .font = options.font,
                             .fontSize = options.fontSize,
                             .position = position,
                             .color = color,
                             .width = options.width,
                             .height = options.height,
                             .align = options.align});
  };
  const double yOffset = options.yOffset.value_or(-options.fontSize / faceLiftsToFontSize);
  label->shadow_ = addCopy({}, options.shadowColor);
  // Hidden, not left out, so that setText() can write to both copies.
  label->shadow_->isVisible = !options.shadowOff;
  label->face_ = addCopy({options.xOffset, yOffset}, options.textColor);
  label->place();
  return label;
}

void ShadowText::setText(std::string_view text, bool reposition) {
  shadow_->setText(text);
  face_->setText(text);
  if (reposition) place();
}

void ShadowText::shrinkToWidth(double width) {
  const double natural = face_->size().x;
  // The face's size leaves out the group's scale, so repeated calls do not add up: 330 wide
  // against 264 gives 0.8 each time, and a shorter text returns to 1.
  setScale(natural > width ? width / natural : 1);
  place();
}

void ShadowText::place() {
  // The box takes in the face's offset from the shadow. With the anchor at the left edge, a box
  // 200 wide at scale 0.8 puts the group 80 to the right of the asked position; a centred anchor
  // moves nothing.
  const Vec2 box = face_->size() + Vec2{std::abs(face_->x), std::abs(face_->y)};
  setPosition(anchorPosition_ + Vec2{box.x * xScale * (0.5 - labelAnchor_.x),
                                     box.y * yScale * (0.5 - labelAnchor_.y)});
}

}  // namespace vantoro
