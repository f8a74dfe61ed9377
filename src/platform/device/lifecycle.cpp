#include "platform/device/lifecycle.hpp"

namespace vantoro {

void Lifecycle::suspend() {
  if (hasExited_ || std::exchange(isSuspended_, true)) return;
  suspended.emit();
  wentToBackground.emit();
}

void Lifecycle::resume() {
  if (hasExited_ || !std::exchange(isSuspended_, false)) return;
  resumed.emit();
}

void Lifecycle::exit() {
  if (std::exchange(hasExited_, true)) return;
  exiting.emit();
  wentToBackground.emit();
}

}  // namespace vantoro
