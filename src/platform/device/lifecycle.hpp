#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/core/signal.hpp"

namespace vantoro {

class Deliveries;

/// The application's comings and goings. Suspend and resume alternate, and exit comes once, last,
/// in either state. No frame runs between a suspend and its resume.
class Lifecycle {
public:
  Lifecycle(std::optional<std::string> launchUrl, Deliveries& deliveries)
      : launchUrl_(std::move(launchUrl)), deliveries_(deliveries) {}

  /// The link that the game was started with.
  const std::optional<std::string>& launchUrl() const { return launchUrl_; }
  bool isSuspended() const { return isSuspended_; }

  /// Ends the game after this frame; `exiting` follows.
  void requestExit() { isExitRequested_ = true; }
  bool isExitRequested() const { return isExitRequested_; }

  Signal<> suspended;
  Signal<> resumed;
  Signal<> exiting;
  /// The running game was brought up through a link.
  Signal<const std::string&> opened;

  /// While set, the screen does not dim or lock for want of input.
  bool keepsScreenAwake = false;

  // For the shell; each is a delivery, and does nothing when it would repeat itself.

  void suspend();
  void resume();
  void exit();

  /// The game's own handlers have heard a suspend or the exit, and it may now be stopped dead.
  Signal<> wentToBackground;

private:
  std::optional<std::string> launchUrl_;
  Deliveries& deliveries_;
  bool isSuspended_ = false;
  bool isExitRequested_ = false;
  bool hasExited_ = false;
};

}  // namespace vantoro
