#pragma once

#include <deque>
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

/// The keys that are held, the arrows pressed and not yet acted on, and the pace at which a held
/// arrow moves the cursor. Every press moves once, however quickly the next one follows: it waits
/// in line and is taken in the next frame that has a use for it.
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

  /// First in each frame. A press that nothing took in two frames, as one against the end of a
  /// row, is let go.
  void beginFrame(Milliseconds dt);
  /// In this frame. A key that went down and up between two frames is held for one.
  bool isHeld(RemoteKey key) const { return held_.contains(key); }

  /// The way to move, -1 for up or left, 1 for down or right, else 0: that of the oldest press not
  /// yet acted on or, with none, of the arrows held, where up and left win over their opposites.
  int vertical() const;
  int horizontal() const;
  /// As vertical(), but only for a press, so that an arrow held down moves once.
  int pressedVertical() const;

  /// A press is waiting, or a held arrow may move again.
  bool mayMove() const { return !presses_.empty() || countdown_ <= 0ms; }
  /// What vertical() and horizontal() gave has been acted on. An arrow that stays down moves again
  /// after the interval; a press that follows moves at once.
  void moved(Milliseconds interval = repeatInterval);

private:
  struct Press {
    RemoteKey key;
    int framesOffered = 0;
  };

  int axis(RemoteKey less, RemoteKey more) const;

  std::set<RemoteKey> down_;
  std::set<RemoteKey> pressedSinceFrame_;
  std::set<RemoteKey> held_;
  std::deque<Press> presses_;
  Milliseconds countdown_{};
};

}  // namespace vantoro
