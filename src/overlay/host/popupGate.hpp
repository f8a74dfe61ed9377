#pragma once

#include <optional>

#include "platform/core/time.hpp"
#include "shared/kinds/infoPopupKind.hpp"

namespace vantoro {

/// Whether a host pop-up may open: one at a time, with a pause after each, and behind the splash
/// only the greetings.
struct PopupGate {
  static constexpr Milliseconds gapAfterClose = 500ms;

  Milliseconds timeBetweenPopups{};
  bool isOpen = false;
  bool isSplashShowing = false;

  bool admits(std::optional<InfoPopupKind> kind) const {
    if (timeBetweenPopups > 0ms || isOpen) return false;
    return !isSplashShowing || kind == InfoPopupKind::welcome1 || kind == InfoPopupKind::welcome2;
  }
};

}  // namespace vantoro
