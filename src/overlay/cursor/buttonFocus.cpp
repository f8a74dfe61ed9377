/*
 * Fits a remembered place to the list given at each call before stepping from it or pressing
 * there.
 */
#include "overlay/cursor/buttonFocus.hpp"

#include "platform/display/displayObject.hpp"

namespace vantoro {
namespace {

int bounded(int index, const CursorButtons& buttons) {
  // Gives 1 even for an empty list, so of() tests for that first.
  return std::max(1, std::min(index, static_cast<int>(buttons.size())));
}

}  // namespace

std::optional<Vec2> cursorPointOf(const Ref<DisplayObject>& object) {
  if (!object || object->isRemoved()) return {};
  return object->contentBounds().center();
}

bool ButtonFocus::step(int by, const CursorButtons& buttons) {
  // With index 7 and only 4 buttons left, a step back lands on 3, not 6.
  const int from = bounded(index, buttons);
  index = bounded(from + by, buttons);
  return index != from;
}

Ref<DisplayObject> ButtonFocus::of(const CursorButtons& buttons) const {
  return buttons.empty() ? nullptr : buttons[bounded(index, buttons) - 1];
}

void ButtonFocus::fire(const CursorButtons& buttons) const {
  if (const auto button = of(buttons)) button->firePress();
}

}  // namespace vantoro
