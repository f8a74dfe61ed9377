/*
 * Builds a button as one group: a shadow, a shaded face, then an icon or a label, placed around
 * the group's own origin so that they move together. An icon name wins over a label. No touch
 * handler is attached here; the caller adds one to the returned group.
 */
#include "shared/widgets/popupButton.hpp"

#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double cornerRadius = 50;
constexpr Vec2 shadowDrop{0, 10};
constexpr double iconHeightShare = 0.72;
constexpr double labelHeightShare = 0.45;
constexpr double labelWidthShare = 0.88;

}  // namespace

Ref<Group> newPopupButton(const Context& context, Group& parent,
                          const PopupButtonOptions& options) {
  const Color color = options.color.value_or(context.images.secondaryColor);
  const double corner = options.cornerRadius.value_or(cornerRadius);
  auto button = parent.add<Group>({.position = options.position, .name = options.name});
  button->add<Rect>({.size = options.size,
                     .position = shadowDrop,
                     .color = Color::black(0.4),
                     .cornerRadius = corner});
  button->add<Rect>(
      {.size = options.size, .cornerRadius = corner, .fill = Gradient{color, color.shaded(0.5)}});
  if (!options.icon.empty()) {
    const SheetFrame frame = context.mainSheet.frame(options.icon);
    const auto icon = button->add<Image>({.frame = frame});
    if (options.iconSize != Vec2()) {
      // A size that was asked for is used as it is, even if it changes the picture's proportions.
      icon->setSize(options.iconSize);
    } else if (frame) {
      // One factor for both sides keeps the proportions: on a button 100 high, a frame 50 high is
      // scaled by 1.44 to 72. An empty frame is passed over, as its height is the divisor.
      icon->setSize(frame.size() * (options.size.y * iconHeightShare / frame.size().y));
    }
  } else {
    const std::string& font =
        options.labelFont.empty() ? context.images.fontsRaw.OSSemiBold : options.labelFont;
    // On a button of 300 by 100 the label starts at font size 45 and is scaled down once it is
    // wider than 264.
    newShadowText(*button,
                  {.text = options.label,
                   .font = font,
                   .fontSize = options.labelSize.value_or(options.size.y * labelHeightShare)})
        ->shrinkToWidth(options.size.x * labelWidthShare);
  }
  return button;
}

}  // namespace vantoro
