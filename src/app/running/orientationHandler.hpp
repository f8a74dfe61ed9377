#pragma once

#include <optional>

#include "platform/core/geometry.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

class StartScreens;
class VisibleArea;
struct Context;
struct Modules;

/// Applies the device's turns and changes of size to the visible area. The venue is built upright,
/// so until it has been, a turn is held and only the splash follows it.
class OrientationHandler {
public:
  /// Holds the one changeable view of the visible area.
  OrientationHandler(Modules& game, VisibleArea& screen, StartScreens& startScreens);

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
  VisibleArea& screen_;
  StartScreens& startScreens_;
  bool flipOrientation_ = false;
  bool hasHeldChange_;
  Vec2 handledPixelSize_;
  std::optional<int> watchedQuestion_;
  Task transitionWatcher_;
  Scope scope_;
};

}  // namespace vantoro
