#pragma once

#include <string>

namespace vantoro {

enum class KeyPhase { down, up };

/// A key of a remote control, game pad or keyboard. Holding a key repeats nothing.
///
/// Names: "up", "down", "left", "right", "center", "enter", "back", "menu", "mediaPlayPause",
/// "mediaRewind", "mediaFastForward", "buttonA", "buttonB", "buttonX", "buttonY", "buttonStart",
/// "buttonSelect", "leftShoulderButton1", "rightShoulderButton1", "leftJoystickButton",
/// "rightJoystickButton", "deleteBack", the letters "a" to "z", the digits "0" to "9" and
/// "numPad0" to "numPad9".
struct KeyEvent {
  std::string keyName;
  KeyPhase phase = KeyPhase::down;
};

}  // namespace vantoro
