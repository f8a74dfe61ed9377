#pragma once

#include <optional>

#include "platform/core/geometry.hpp"

namespace vantoro {

class Stage;
struct Device;

/// The screen of an 800 by 1280 device in one orientation, less the bars of its system, in
/// content units but for the pixels.
struct SimulatorMetrics {
  Vec2 pixelSize;
  Vec2 actualSize;
  Vec2 screenOrigin;
  Vec2 viewableContentSize;
};

struct SimulatorDimensions {
  SimulatorMetrics current;  ///< Of the orientation that the screen is in now.
  SimulatorMetrics other;
};

/// A developer's aid for the simulator: while it shows a device of 800 by 1280 pixels, this gives
/// the stage the metrics that such a device has once its system's bars are drawn (1280 by 736
/// pixels free in landscape, 800 by 1205 in portrait), and hands back those of both orientations.
/// `scale` is the caller's content units to a pixel.
///
/// Nothing calls it in the game. Elsewhere, or on any other device, it changes nothing and gives
/// nothing.
std::optional<SimulatorDimensions> getDimensions(Stage& stage, const Device& device, Vec2 scale);

}  // namespace vantoro
