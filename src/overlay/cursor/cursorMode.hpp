#pragma once

namespace vantoro {

/// The layer of the screen that the cursor works in, in the order that the menu key goes through.
enum class CursorMode {
  game,          ///< The venue, or the question that is open.
  achievements,  ///< The notification bubbles.
  blind,         ///< The strip of buttons on the top bar.
  tabs,          ///< The lowered blind's tabs and pages.
};

constexpr CursorMode modeAfter(CursorMode mode) {
  return mode == CursorMode::tabs ? CursorMode::game
                                  : static_cast<CursorMode>(static_cast<int>(mode) + 1);
}

/// That mode or, when it has nothing to point at, the next that has.
constexpr CursorMode reachableMode(CursorMode mode, bool hasBubbles, bool hasStripButtons) {
  if (mode == CursorMode::achievements && !hasBubbles) mode = CursorMode::blind;
  return mode == CursorMode::blind && !hasStripButtons ? CursorMode::tabs : mode;
}

}  // namespace vantoro
