#pragma once

#include "overlay/topbar/pieChart.hpp"
#include "shared/effects/fizzParticles.hpp"

namespace vantoro {

struct BlindLayout;

/// The top bar's dial: the pie in its dish, with the bubbles that rise from it and its label.
class ChargeDial {
public:
  ChargeDial(const Context& context, const Player& player, const BlindLayout& layout,
             Group& parent);

  /// `isStill` clears the bubbles.
  void update(Milliseconds dt, bool isStill);

private:
  double size_;
  Ref<Group> group_;
  Ref<Image> dish_;
  PieChart pie_;
  FizzParticles bubbles_;
};

}  // namespace vantoro
