/*
 * Builds a touch shield from a hidden square, sized and centred once, when it is added.
 */
#include "shared/widgets/screenBlocker.hpp"

#include "platform/display/display.hpp"
#include "shared/state/context.hpp"
#include "shared/state/visibleArea.hpp"

namespace vantoro {
namespace {

constexpr double reach = 2;  ///< In the screen's longer sides.

}  // namespace

Ref<Rect> addScreenBlocker(const Context& context, Group& parent) {
  const double side = reach * context.screen.Hp;
  auto blocker = parent.add<Rect>({.size = {side, side}, .position = context.screen.center()});
  blocker->isVisible = false;
  // A hidden object is passed over by touches unless it is marked hit-testable.
  blocker->isHitTestable = true;
  blocker->blockTouches();
  return blocker;
}

}  // namespace vantoro
