/*
 * Shows one text on a rounded panel and emits finished when the centre key is pressed or a full
 * touch has been made. Input counts from the first step() on, which the owner may delay; layOut()
 * puts the group back in place after a turn.
 */
#include "overlay/host/plainPanel.hpp"

#include "overlay/cursor/mouseCursor.hpp"
#include "overlay/host/hostModules.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double fontSize = 115;
// Both sides together, so 80 is left at each edge of the text.
constexpr double margin = 160;
/// Above the middle of the screen, as a share of its height.
constexpr double rise = 0.15;

}  // namespace

PlainPanel::PlainPanel(const HostModules& game, Group& parent, const std::string& text)
    : game_(game), group_(parent.add<Group>({.name = "plainPanel"})) {
  const Context& context = game.context;
  const double width = context.screen.Wp - context.screen.offset;
  // Added before the label so that it lies behind it; its size has to wait for the height of the
  // wrapped text.
  const auto panel = group_->add<Rect>(
      {.color = context.images.logoColor, .cornerRadius = context.screen.popupCornerRad});
  const auto label = newShadowText(*group_, {.text = text,
                                             .font = context.images.fontsRaw.OSBold,
                                             .fontSize = fontSize,
                                             .width = width - margin,
                                             .align = TextAlign::center});
  panel->setSize({width, label->size().y + margin});
  layOut();
}

void PlainPanel::step(Milliseconds /*elapsed*/) {
  isComplete_ = true;
  if (game_.mouseCursor.getButtonPressed(RemoteKey::center)) finished.emit();
}

void PlainPanel::touch(TouchPhase phase) {
  // Decided as the touch begins: one that starts before the first step and ends after it does not
  // close the panel.
  if (phase == TouchPhase::began) touchMayClose_ = isComplete_;
  if (phase == TouchPhase::ended && touchMayClose_) finished.emit();
}

void PlainPanel::layOut() {
  const VisibleArea& screen = game_.context.screen;
  // On a screen 2000 high the group sits 300 above the middle.
  group_->setPosition({screen.centerX, screen.centerY - rise * screen.H});
}

}  // namespace vantoro
