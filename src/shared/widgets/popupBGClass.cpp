/*
 * Builds a pop-up's panel in one of two looks, a tilt-lit relief over a drop shadow or a plain
 * rounded gradient. The relief alone makes a shadow, so `shadow` stays empty for the other look
 * and kill() has to test it.
 */
#include "shared/widgets/popupBGClass.hpp"

#include "shared/state/visibleArea.hpp"
#include "shared/widgets/tiltLight.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Vec2 shadowDrop{0, 15};
constexpr Color shadowColor = Color::black(0.3);

}  // namespace

PopupBGClass::PopupBGClass(const Context& context, Group& group, const PanelOptions& options) {
  const double side = context.screen.popupSize;
  const Color& color = context.images.logoColor;
  // The screen's centre and size are read once, here, so a turn does not move the panel by itself.
  Rect::Options look{.size = options.size.value_or(Vec2{side, side}),
                     .position = options.position.value_or(context.screen.center()),
                     .anchor = options.anchor};
  if (options.bump) {
    // Added before the panel, so that it lies beneath it.
    shadow = group.add<Rect>({look.size, look.position + shadowDrop, look.anchor, shadowColor});
    look.color = color;
    look.fill = NormalMapFill{.normalFile = options.normal};
  } else {
    look.cornerRadius = options.cornerRadius.value_or(context.screen.popupCornerRad);
    look.fill = Gradient{color, color.shaded(0.5)};
  }
  panel = group.add<Rect>(look);
  panel->name = "panel";
  panel->blockTouches();
  if (options.bump) context.tiltLight.add(panel, TiltLight::Sweep::alone);
}

void PopupBGClass::kill() const {
  panel->remove();
  if (shadow) shadow->remove();
}

}  // namespace vantoro
