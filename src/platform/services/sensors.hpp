#pragma once

#include <vector>

#include "platform/core/signal.hpp"

namespace vantoro {

class Vibrator {
public:
  virtual ~Vibrator() = default;

  virtual bool isAvailable() const { return false; }
  /// Milliseconds of pause and of vibration in turn, beginning with a pause. Plays once.
  virtual void vibrate(const std::vector<int>& /*pattern*/) {}
};

/// In units of the earth's gravity, along the device's own axes.
struct Acceleration {
  double xGravity = 0;
  double yGravity = 0;
  double zGravity = 0;
  double xInstant = 0;
  double yInstant = 0;
  double zInstant = 0;
  bool isShake = false;
};

class Accelerometer {
public:
  virtual ~Accelerometer() = default;

  virtual bool isAvailable() const { return false; }
  virtual void setFrequency(double /*hertz*/) {}

  Signal<const Acceleration&> measured;
};

}  // namespace vantoro
