/*
 * Keeps one App on the test platform, built anew after the base starts and dropped before the base
 * stops.
 */
#include "support/gameDriver.hpp"

namespace vantoro {

GameDriver::GameDriver(TestOptions testOptions)
    : ScreenDriver(std::move(testOptions)), app_(std::make_unique<App>(platform())) {}

GameDriver::~GameDriver() = default;

void GameDriver::onStart() {
  ScreenDriver::onStart();
  app_ = std::make_unique<App>(platform());
}

void GameDriver::onStop() {
  app_.reset();
  ScreenDriver::onStop();
}

}  // namespace vantoro
