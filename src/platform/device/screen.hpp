#pragma once

#include <string_view>

#include "platform/core/geometry.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/displayMetrics.hpp"

namespace vantoro {

class Deliveries;
class Stage;
struct Device;

enum class DeviceOrientation {
  portrait,
  portraitUpsideDown,
  landscapeLeft,
  landscapeRight,
  faceUp,
  faceDown,
};

/// How the design canvas is put on a screen.
struct DisplayConfig {
  Vec2 canvas{1600, 2560};  ///< In portrait.
  /// With fewer pixels to a content unit than this, the half-resolution pictures are used.
  double fullResolutionFrom = 0.66;

  /// A television stick has too little memory for the full pictures at any size it can show.
  static DisplayConfig of(const Device& device);
};

/// The device's screen: its size, and which way up it is. It keeps the stage's metrics true, and
/// picks the set of pictures once, at the start.
class Screen {
public:
  Screen(Stage& stage, const Device& device, Vec2 pixelSize, Deliveries& deliveries);

  const DisplayMetrics& metrics() const;
  DeviceOrientation orientation() const { return orientation_; }
  /// Such that the screen measures what the device's does, whatever the size of the window.
  double dotsPerInch() const;

  /// The device was turned. The metrics are already the new ones.
  Signal<DeviceOrientation> orientationChanged;
  /// The size in pixels changed, by a turn or otherwise, on every kind of device. After a turn it
  /// follows `orientationChanged`.
  Signal<> resized;

  // For the shell; each is a delivery.

  /// Turns the device too, when the longer side changes.
  void resize(Vec2 pixelSize);
  /// Swaps the sides too, where that is needed.
  void turn(DeviceOrientation orientation);

private:
  void change(Vec2 pixelSize, DeviceOrientation orientation);

  Stage& stage_;
  const Device& device_;
  Deliveries& deliveries_;
  DisplayConfig config_;
  DeviceOrientation orientation_;
};

}  // namespace vantoro
