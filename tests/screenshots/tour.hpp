#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "support/gameDriver.hpp"

namespace vantoro {

/// A device as it is held.
struct TourDevice {
  std::string name;  ///< "portrait", "phone", "landscape" or "television".
  std::string kind;
  Vec2 window;

  friend std::ostream& operator<<(std::ostream& out, const TourDevice& device) {
    return out << device.name;
  }
};

/// The screenshot tour. Each case walks to some screens, once on every device. Ordinarily that is
/// all; under scripts/screenshots it also leaves a picture of each.
///
///     TEST_P(Tour, Wheel) {
///       GameDriver& game = start();
///       ...
///       shoot("wheel");
///     }
class Tour : public testing::TestWithParam<TourDevice> {
protected:
  bool isTelevision() const { return GetParam().kind == "tv"; }

  /// Starts the game on this case's device, whatever device the options name.
  GameDriver& start(TestOptions options = {});
  /// The same on another kind of device, in this case's window.
  GameDriver& startAs(std::string kind, TestOptions options = {});
  /// The same without the game, for a widget shown by itself.
  ScreenDriver& startEmpty(TestOptions options = {});

  /// Writes "<name>-<device>.png" into the folder that VANTORO_SCREENSHOTS names, if it is set.
  void shoot(std::string_view name);

private:
  template <class Driver>
  Driver& startDriver(TestOptions options, std::string kind);

  std::unique_ptr<ScreenDriver> driver_;
};

}  // namespace vantoro
