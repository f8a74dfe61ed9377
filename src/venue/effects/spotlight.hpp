#pragma once

#include <functional>

#include "platform/display/scope.hpp"
#include "platform/display/snapshot.hpp"

namespace vantoro {

struct Context;

/// Darkens the venue around one seat. There is one at a time.
class Spotlight {
public:
  explicit Spotlight(const Context& context);

  /// `onLit` is not called if the light is replaced or faded out first.
  void fadeIn(Group& group, Vec2 seatPoint, std::function<void()> onLit);
  /// Does nothing, and calls nothing, without a light.
  void fadeOut(std::function<void()> onDone = {});
  /// Draws the light again, as a canvas may be lost while the game is suspended.
  void refresh();

private:
  const Context& context_;
  Owned<Snapshot> overlay_;
  Scope scope_;
};

}  // namespace vantoro
