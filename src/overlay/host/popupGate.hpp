#pragma once

#include <optional>

#include "platform/core/time.hpp"
#include "shared/kinds/infoPopupKind.hpp"
#include "shared/state/showingGate.hpp"

namespace vantoro {

/// Whether a host pop-up may open: one at a time, with a pause after each, and behind the splash
/// only the greetings.
struct PopupGate {
  static constexpr Milliseconds gapAfterClose = ShowingGate::gapAfterClose;

  Milliseconds timeBetweenPopups{};
  bool isOpen = false;
  bool isSplashShowing = false;

  bool admits(std::optional<InfoPopupKind> kind) const {
    return admitsHostPopup(timeBetweenPopups, isOpen, kind, isSplashShowing);
  }
};

}  // namespace vantoro
