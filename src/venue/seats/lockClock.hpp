#pragma once

#include "platform/display/image.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

struct Context;

/// The clock on a locked seat. It shows how far the lock has run, and rattles now and then.
class LockClock {
public:
  LockClock(const Context& context, Group& row, Vec2 seatPoint, Seconds timeLeft);

  void show(Seconds timeLeft);
  /// Spins off the screen, over everything else, and is then removed.
  void flyAway();
  bool isGone() const { return image_->isRemoved(); }

private:
  void armShake();
  void shakeClock();

  const Context& context_;
  Owned<Image> image_;
  Scope scope_;
};

}  // namespace vantoro
