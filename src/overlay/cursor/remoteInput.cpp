/*
 * Passes key events to the key state and emits the actions that follow from them, with a repeating
 * task to time the back key.
 */
#include "overlay/cursor/remoteInput.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds longPressTime = 500ms;

bool actsOnPress(RemoteKey key) {
  return key == RemoteKey::center || key == RemoteKey::mediaRewind ||
         key == RemoteKey::mediaFastForward || key == RemoteKey::mediaPlayPause;
}

}  // namespace

void RemoteInput::press(RemoteKey key) {
  // A repeated press of a key that is still down ends here and neither acts again nor restarts the
  // hold.
  if (!keys.press(key)) return;
  if (actsOnPress(key)) acted.emit(key);
  if (key != RemoteKey::back || backHold_.isActive()) return;
  backHold_ = scope_.every(longPressTime, [this] {
    isLongPress_ = true;
    acted.emit(RemoteKey::menu);
  });
}

void RemoteInput::release(RemoteKey key) {
  const bool wasDown = keys.release(key);
  if (key == RemoteKey::back) {
    backHold_.cancel();
    // Let go after 300 ms, the key acts as back; after 700 ms it has acted as menu, and back is
    // left out.
    if (!std::exchange(isLongPress_, false)) acted.emit(key);
  } else if (wasDown && !isArrow(key) && !actsOnPress(key)) {
    acted.emit(key);
  }
}

}  // namespace vantoro
