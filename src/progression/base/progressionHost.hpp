#pragma once

#include "shared/kinds/infoPopupKind.hpp"

namespace vantoro {

/// What the rewards and their pop-ups need of the venue.
class ProgressionHost {
public:
  virtual ~ProgressionHost() = default;

  /// Opens a host pop-up, or queues it.
  virtual void callInfoPopUp(InfoPopupKind kind) = 0;
  virtual void fadeOutSpotlight() = 0;
  /// Opens the pop-up of the first block that waits to be unlocked, if there is one.
  virtual void replayStoredUnlock() = 0;
};

}  // namespace vantoro
