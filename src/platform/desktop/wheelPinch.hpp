#pragma once

#include "platform/core/geometry.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

class Platform;

/// The mouse wheel as two fingers that spread or close around the pointer. They are cancelled, not
/// lifted, so they never press what lies under them.
class WheelPinch {
public:
  explicit WheelPinch(Platform& platform);

  /// Forwards spreads. Ignored while the game hears only one finger.
  void turn(double notches, Vec2 pointer);
  void end();

private:
  void begin(Vec2 pointer);
  void moveFingers();

  Platform& platform_;
  Vec2 center_;
  Vec2 axis_;              ///< The line through both fingers.
  double room_ = 0;        ///< How far a finger may go from the centre and stay on the screen.
  double firstReach_ = 0;  ///< From the centre to each finger as they come down.
  double reach_ = 0;       ///< From the centre to each finger.
  double targetReach_ = 0;
  Task motion_;
  Task rest_;
  Scope scope_;
};

}  // namespace vantoro
