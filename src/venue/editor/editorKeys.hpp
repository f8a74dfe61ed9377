#pragma once

#include <string_view>

namespace vantoro {

/// The letter keys that change what a drag or a tap in the editor does, while they are held.
struct EditorKeys {
  bool xHeld = false;  ///< Drags move along x only.
  bool yHeld = false;  ///< Drags move along y only.
  bool tHeld = false;  ///< Dragging corner 1 or 4 moves the top edge up or down.
  bool bHeld = false;  ///< Dragging corner 2 or 3 moves the bottom edge.
  bool lHeld = false;  ///< Dragging corner 1 or 2 moves the left edge across.
  bool rHeld = false;  ///< Dragging corner 3 or 4 moves the right edge.
  bool pHeld = false;  ///< The view neither pans nor zooms.
  bool fHeld = false;  ///< A tap on a scenery figure mirrors it.

  /// False for a key that means nothing here.
  bool set(std::string_view keyName, bool isHeld) {
    bool* flag = keyName == "x"   ? &xHeld
                 : keyName == "y" ? &yHeld
                 : keyName == "t" ? &tHeld
                 : keyName == "b" ? &bHeld
                 : keyName == "l" ? &lHeld
                 : keyName == "r" ? &rHeld
                 : keyName == "p" ? &pHeld
                 : keyName == "f" ? &fHeld
                                  : nullptr;
    if (flag) *flag = isHeld;
    return flag != nullptr;
  }
};

}  // namespace vantoro
