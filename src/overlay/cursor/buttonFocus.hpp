#pragma once

#include <optional>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

using CursorButtons = std::vector<Ref<DisplayObject>>;

/// Where the cursor points at an object; nothing for one that is gone.
std::optional<Vec2> cursorPointOf(const Ref<DisplayObject>& object);

/// A place in a list of buttons, from 1. The list is given afresh at each call and may have shrunk,
/// so no button is ever held.
struct ButtonFocus {
  int index = 1;

  /// Stops at the ends. False when it has not moved.
  bool step(int by, const CursorButtons& buttons);
  /// Empty for an empty list.
  Ref<DisplayObject> of(const CursorButtons& buttons) const;
  std::optional<Vec2> point(const CursorButtons& buttons) const {
    return cursorPointOf(of(buttons));
  }
  void fire(const CursorButtons& buttons) const;
};

}  // namespace vantoro
