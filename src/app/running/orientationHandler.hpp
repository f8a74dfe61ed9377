#pragma once

#include <optional>

#include "platform/core/geometry.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

class StartScreens;
struct Context;
struct Modules;

/// Applies the device's turns and changes of size to the visible area. The venue is built upright,
/// so until it has been, a turn is held and only the splash follows it.
class OrientationHandler {
public:
  OrientationHandler(Modules& game, StartScreens& startScreens);

  /// Ends the hold. True when a turn was waiting.
  bool release();
  /// Holds turns again, and puts the area into portrait terms for a rebuild.
  void hold();

private:
  void onOrientationChange();
  void repeatAfterQuestionSettles();
  void refit();

  Modules& game_;
  Context& context_;
  StartScreens& startScreens_;
  bool flipOrientation_ = false;
  bool hasHeldChange_;
  Vec2 handledPixelSize_;
  std::optional<int> watchedQuestion_;
  Task transitionWatcher_;
  Scope scope_;
};

}  // namespace vantoro
