#pragma once

#include <optional>
#include <set>
#include <string_view>

#include "platform/core/time.hpp"

namespace vantoro {

/// What a key of a remote control, game pad or keyboard stands for.
enum class RemoteKey {
  up,
  down,
  left,
  right,
  center,
  mediaRewind,
  mediaFastForward,
  mediaPlayPause,
  menu,
  back,

  // Debug builds only.
  leftJoystickButton,
  rightJoystickButton,
  leftShoulderButton1,
  rightShoulderButton1,
};

constexpr bool isArrow(RemoteKey key) {
  return key == RemoteKey::up || key == RemoteKey::down || key == RemoteKey::left ||
         key == RemoteKey::right;
}

struct RemoteBuild {
  bool isDebug = false;
  bool isSimulator = false;
  bool isFireTvStick = false;
};

std::optional<RemoteKey> remoteKeyOf(std::string_view keyName, RemoteBuild build = {});

/// The keys that are held, and the pace at which a held arrow moves the cursor.
class RemoteKeys {
public:
  static constexpr Milliseconds repeatInterval = 400ms;
  static constexpr Milliseconds quickInterval = 200ms;

  /// Each tells whether the key's state has changed.
  bool press(RemoteKey key);
  bool release(RemoteKey key);
  void releaseAll() { *this = {}; }
  bool isDown(RemoteKey key) const { return down_.contains(key); }
  bool isArrowDown() const;

  void beginFrame(Milliseconds dt);
  /// In this frame. A key that went down and up between two frames is held for one.
  bool isHeld(RemoteKey key) const { return held_.contains(key); }
  /// -1 for up or left, which win over their opposites, 1 for down or right, else 0.
  int vertical() const { return axis(RemoteKey::up, RemoteKey::down); }
  int horizontal() const { return axis(RemoteKey::left, RemoteKey::right); }
  /// As vertical(), but only once for each press.
  int takeVertical();

  bool mayMove() const { return countdown_ <= 0ms; }
  void moved(Milliseconds interval = repeatInterval) { countdown_ = interval; }

private:
  int axis(RemoteKey less, RemoteKey more) const {
    return isHeld(less) ? -1 : isHeld(more) ? 1 : 0;
  }

  std::set<RemoteKey> down_;
  std::set<RemoteKey> pressedSinceFrame_;
  std::set<RemoteKey> held_;
  std::set<RemoteKey> canMove_;
  Milliseconds countdown_{};
};

}  // namespace vantoro
