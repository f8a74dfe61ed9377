/*
 * Sends the application's signals on a real change of state only, setting each flag before its
 * signal so that a repeated call from a handler returns early.
 */
#include "platform/device/lifecycle.hpp"

#include "platform/core/deliveries.hpp"

namespace vantoro {

void Lifecycle::suspend() {
  const auto delivery = deliveries_.open();
  if (hasExited_ || std::exchange(isSuspended_, true)) return;
  suspended.emit();
  wentToBackground.emit();
}

void Lifecycle::resume() {
  const auto delivery = deliveries_.open();
  // A resume with no suspend before it finds the flag already false.
  if (hasExited_ || !std::exchange(isSuspended_, false)) return;
  resumed.emit();
}

void Lifecycle::exit() {
  const auto delivery = deliveries_.open();
  if (std::exchange(hasExited_, true)) return;
  exiting.emit();
  wentToBackground.emit();
}

}  // namespace vantoro
