#pragma once

#include "overlay/cursor/remoteKeys.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

/// Turns presses and releases into what the player means by them. A remote control without a menu
/// key has one in the back key: held, it acts as the menu key every half second.
class RemoteInput {
public:
  explicit RemoteInput(Scheduler& scheduler) : scope_(scheduler) {}

  RemoteKeys keys;

  void press(RemoteKey key);
  void release(RemoteKey key);

  /// The centre and media keys act as they go down, the others as they come up, the arrows never.
  Signal<RemoteKey> acted;

private:
  Task backHold_;
  bool isLongPress_ = false;
  Scope scope_;
};

}  // namespace vantoro
