/*
 * Recognises the simulated device by its pixel size, centres the table of each orientation on its
 * screen, and writes the current one into the stage.
 */
#include "venue/debug/nexusSim.hpp"

#include <cmath>

#include "platform/device/device.hpp"
#include "platform/display/stage.hpp"

namespace vantoro {
namespace {

constexpr Vec2 devicePixels{800, 1280};

// What such a device leaves free, measured on the device.
constexpr SimulatorMetrics landscape{.pixelSize = {1280, 736},
                                     .actualSize = {2782.6086425781, 1600}};
constexpr SimulatorMetrics portrait{.pixelSize = {800, 1205},
                                    .actualSize = {1699.5852050781, 2560.0002441406}};

bool showsTheDevice(Vec2 pixels) {
  return pixels == devicePixels || pixels == Vec2(devicePixels.y, devicePixels.x);
}

/// `pixels` are the screen's as the orientation of `table` has them.
SimulatorMetrics centred(SimulatorMetrics table, Vec2 pixels, Vec2 scale) {
  // With `scale` 2.5 in landscape, 1280 by 800 pixels are 3200 by 2000 units. The free area rounds
  // down to 2782 by 1600, so the origin is (209, 200), and adding it on both sides gives back 3200
  // by 2000.
  const Vec2 whole{std::floor(table.actualSize.x), std::floor(table.actualSize.y)};
  table.screenOrigin = (Vec2(pixels.x * scale.x, pixels.y * scale.y) - whole) / 2;
  table.viewableContentSize = whole + table.screenOrigin * 2;
  return table;
}

}  // namespace

std::optional<SimulatorDimensions> getDimensions(Stage& stage, const Device& device, Vec2 scale) {
  DisplayMetrics metrics = stage.metrics();
  const Vec2 pixels = metrics.pixelSize;
  if (!device.isSimulator || !showsTheDevice(pixels)) return std::nullopt;

  const bool isLandscape = metrics.actualSize.x > metrics.actualSize.y;
  // The other orientation has the same screen turned, so its pixels are swapped.
  const SimulatorDimensions dimensions{
      .current = centred(isLandscape ? landscape : portrait, pixels, scale),
      .other = centred(isLandscape ? portrait : landscape, {pixels.y, pixels.x}, scale)};
  // The pixel size goes back unchanged, as it is what showsTheDevice tests.
  metrics.screenOrigin = dimensions.current.screenOrigin;
  metrics.actualSize = dimensions.current.actualSize;
  stage.setMetrics(metrics);
  return dimensions;
}

}  // namespace vantoro
