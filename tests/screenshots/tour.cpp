/*
 * Gives every tour case its driver and writes its pictures. The start methods all go through
 * startDriver, which keeps the one driver that shoot() later uses, so a start must come first.
 */
#include "screenshots/tour.hpp"

#include <fmt/format.h>

#include <cstdlib>

namespace vantoro {
namespace {

const char* outputFolder() {
  return std::getenv("VANTORO_SCREENSHOTS");
}

}  // namespace

template <class Driver>
Driver& Tour::startDriver(TestOptions options, std::string kind) {
  options.device = std::move(kind);
  options.window = GetParam().window;
  // Destroys the former driver before the next is built; assignment alone would have both alive
  // for a while.
  driver_.reset();
  driver_ = std::make_unique<Driver>(std::move(options));
  if (outputFolder()) driver_->enableDrawing();
  return static_cast<Driver&>(*driver_);
}

GameDriver& Tour::start(TestOptions options) {
  return startDriver<GameDriver>(std::move(options), GetParam().kind);
}

GameDriver& Tour::startAs(std::string kind, TestOptions options) {
  return startDriver<GameDriver>(std::move(options), std::move(kind));
}

ScreenDriver& Tour::startEmpty(TestOptions options) {
  return startDriver<ScreenDriver>(std::move(options), GetParam().kind);
}

void Tour::shoot(std::string_view name) {
  // On the phone, "wheel" becomes "<folder>/wheel-phone.png". With the variable unset, nothing is
  // written.
  if (const char* folder = outputFolder()) {
    driver_->saveScreenshot(fmt::format("{}/{}-{}.png", folder, name, GetParam().name));
  }
}

// The device's name, printed by its operator<<, ends each test's name, so names must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(, Tour,
                         testing::Values(TourDevice{"portrait", "tablet", {720, 1152}},
                                         TourDevice{"phone", "phone", {540, 960}},
                                         TourDevice{"landscape", "tablet", {1152, 720}},
                                         TourDevice{"television", "tv", {1280, 720}}),
                         testing::PrintToStringParamName());

}  // namespace vantoro
