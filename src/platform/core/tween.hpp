#pragma once

#include <functional>
#include <optional>

#include "platform/core/color.hpp"
#include "platform/core/easing.hpp"
#include "platform/core/time.hpp"

namespace vantoro {

/// Where a transition takes a display object, and how. Members left out stay as they are; the way
/// starts from the values that the object has when the delay is over.
struct Tween {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> scale;  ///< Both scales at once.
  std::optional<double> xScale;
  std::optional<double> yScale;
  std::optional<double> rotation;
  std::optional<double> alpha;
  std::optional<double> width;   ///< Shapes only.
  std::optional<double> height;  ///< Shapes only.
  std::optional<Color> color;    ///< Shapes and texts only.

  Milliseconds time = 500ms;
  Milliseconds delay{};
  Easing easing = easing::linear;
  int iterations = 1;  ///< Each from the same starting values; `forever` never completes.
  std::function<void()> onStart;
  std::function<void()> onComplete;
};

/// The pace of an animation that is not tied to a display object.
struct Timing {
  Milliseconds time = 500ms;
  Milliseconds delay{};
  Easing easing = easing::linear;
  int iterations = 1;
  std::function<void()> onStart;
  std::function<void()> onComplete;
};

}  // namespace vantoro
