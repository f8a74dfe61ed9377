#pragma once

#include <functional>
#include <optional>

#include "platform/core/geometry.hpp"
#include "platform/core/time.hpp"

namespace vantoro {

enum class TouchPhase { began, moved, ended, cancelled };

/// Tells the fingers on the screen apart. The mouse and a remote control are finger 1.
using TouchId = int;

/// One step of one finger, in content units. Moves arrive once a frame at most.
struct TouchEvent {
  TouchPhase phase = TouchPhase::ended;
  TouchId id = 1;
  Vec2 position;
  Vec2 start;  ///< Where the finger came down.
  Milliseconds time{};
  std::optional<double> pressure;  ///< Only on screens that sense it; 1 is an ordinary touch.
  bool firePress = false;          ///< A press by remote control: an end with no beginning.
};

/// A finger that came down and lifted in one place. It follows the touch's end as an event of its
/// own: handling the one does not stop the other.
struct TapEvent {
  Vec2 position;
  int numTaps = 1;
  bool firePress = false;
};

/// A handler answers true to stop the event, or false to let it go on to the groups above the
/// object and then to whatever lies behind.
using TouchHandler = std::function<bool(const TouchEvent&)>;
using TapHandler = std::function<bool(const TapEvent&)>;

}  // namespace vantoro
