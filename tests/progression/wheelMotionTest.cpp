/*
 * Tests the wheel's motion and its reading of wedges as plain calculations, with no game around
 * them. A wheel is either dragged and released through flick() or set going by spin(), then
 * stepped one frame at a time until its state or speed can be checked. The landing test uses
 * wedgeUnderPointer() to judge where the motion ended.
 */
#include "progression/wheel/wheelMotion.hpp"

#include <gtest/gtest.h>

#include "progression/wheel/wheelPrizes.hpp"

namespace vantoro {
namespace {

using enum WheelMotion::State;

constexpr int framesPerSecond = 60;

/// Drags the rim round at that speed, and lets go.
void flick(WheelMotion& wheel, double degreesPerSecond) {
  // A point on a rim of radius 900. At 90 degrees a second each frame moves it 1.5 degrees, so
  // twenty frames make 30.
  const auto rimAt = [](double angle) {
    return Vec2{std::cos(radians(angle)), std::sin(radians(angle))} * 900;
  };
  wheel.grab(rimAt(0));
  for (int frame = 1; frame <= 20; ++frame) {
    wheel.dragTo(rimAt(degreesPerSecond * frame / framesPerSecond));
    wheel.step();
  }
  wheel.release();
  wheel.step();
}

TEST(WheelPrizes, ReadsTheWedgeWithHalvesGoingUp) {
  // Halves round up: 22.5 is minus half a wedge and goes to 0, read as 8, while 22.6 goes to 7.
  // Whole turns drop out: 765 reads like 45.
  const std::pair<double, int> cases[]{{0, 8},    {-45, 1},   {22.5, 8}, {22.6, 7},
                                       {67.5, 7}, {-22.5, 1}, {765, 7},  {-3690, 2}};
  for (const auto& [rotation, wedge] : cases) {
    EXPECT_EQ(wedgeUnderPointer(rotation), wedge) << rotation;
  }
}

TEST(WheelMotion, AlwaysComesToRestOnTheMiddleOfAWedge) {
  int longest = 0;
  std::array<int, wedgeCount> landings{};
  for (const double scale : {1.0, wheelSize::televisionScale}) {
    for (const double speed : {501, 640, 977, 1800, 3100, 4000, 5399, 6000, 40000}) {
      for (const double direction : {-1, 1}) {
        // The steps pass through 22.5 degrees, where two wedges pull alike.
        for (double start = 0; start < 45; start += 2.25) {
          WheelMotion wheel(scale, start);
          wheel.spin(direction * speed);
          int frames = 0;
          while (wheel.state() != stopped && ++frames < 20 * framesPerSecond) wheel.step();

          ASSERT_EQ(wheel.state(), stopped) << scale << " " << direction * speed << " " << start;
          const int wedge = wedgeUnderPointer(wheel.rotation());
          // Within one degree of the wedge's middle; the cosine makes whole turns irrelevant.
          ASSERT_GT(std::cos(radians(wheel.rotation() + wedge * wedgeAngle)), std::cos(radians(1)));
          ++landings.at(wedge - 1);
          longest = std::max(longest, frames);
        }
      }
    }
  }
  EXPECT_EQ(std::ranges::count(landings, 0), 0);
  RecordProperty("longestSpinInFrames", longest);
}

TEST(WheelMotion, OnlyABriskFlickCountsAndThenItCannotBeHeld) {
  WheelMotion wheel(1);
  flick(wheel, 90);
  EXPECT_EQ(wheel.state(), free);
  EXPECT_GT(wheel.speed(), 300);

  WheelMotion brisk(1);
  flick(brisk, -120);
  ASSERT_EQ(brisk.state(), spinLocked);
  // Once locked, neither a grab nor a new spin may slow the wheel.
  brisk.grab({900, 0});
  brisk.spin(0);
  brisk.step();
  EXPECT_LT(brisk.speed(), -450);
}

}  // namespace
}  // namespace vantoro
