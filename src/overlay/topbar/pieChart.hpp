#pragma once

#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

class Player;
class Polygon;
struct Context;

/// The charge dial: a disc that fills clockwise as the next credits recharge, and is full while
/// the energy is at its cap. It keeps its place among its parent's children.
class PieChart {
public:
  /// `size` is the side of the square that the dial sits on, and `center` its middle.
  PieChart(const Context& context, const Player& player, Group& parent, double size, Vec2 center);

  /// Shows the charge of this moment, and gives it as a share from 0 to 1. Call it every frame.
  double update();

private:
  const Context& context_;
  const Player& player_;
  double size_;
  double shownCharge_ = -1;
  Owned<Polygon> slice_;
};

}  // namespace vantoro
