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
/// and fro by itself, from the far left where each shape starts; on a television it stays where it
/// is.
class TiltLight {
public:
  /// In the simulator, whether a shape turns its sweep back by itself or with all the others.
  enum class Sweep { together, alone };

  TiltLight(Platform& platform, const GameConfig& config, const VisibleArea& screen);

  /// Lights a shape that has a NormalMapFill, until it is removed.
  void add(const Ref<Shape>& shape, Sweep sweep = Sweep::together);

private:
  struct Lit {
    std::weak_ptr<Shape> shape;
    Sweep sweep = Sweep::together;
    double position = -1;  ///< From -1, the far left, to 1.
    double direction = 1;  ///< Of a shape that sweeps alone.
  };

  void sweep();
  void tilt(Vec2 gravity);
  static void shineFrom(Shape& shape, double side);

  const VisibleArea& screen_;
  std::vector<Lit> lit_;
  double sharedDirection_ = 1;
  Scope scope_;
};

}  // namespace vantoro
