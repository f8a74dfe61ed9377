#pragma once

#include <memory>
#include <vector>

#include "platform/display/scope.hpp"
#include "platform/display/shape.hpp"

namespace vantoro {

class Platform;
class VisibleArea;
struct GameConfig;

/// Turns the light on panels and buttons as the device tilts. In the simulator the light sweeps to
/// and fro by itself; on a television it stays where it is.
class TiltLight {
public:
  TiltLight(Platform& platform, const GameConfig& config, const VisibleArea& screen);

  /// Lights a shape that has a NormalMapFill, until it is removed.
  void add(const Ref<Shape>& shape);

private:
  void sweep();
  void tilt(Vec2 gravity);
  /// From -1, the far left, to 1.
  void shineFrom(double side);

  const VisibleArea& screen_;
  std::vector<std::weak_ptr<Shape>> shapes_;
  double sweepPosition_ = -1;
  double sweepDirection_ = 1;
  Scope scope_;
};

}  // namespace vantoro
