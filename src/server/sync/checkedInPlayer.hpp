#pragma once

#include "server/sync/cloudComparison.hpp"

namespace vantoro {

/// What the server answered to a registration: its copy of the save, compared with the device's.
struct CheckedInPlayer {
  bool hasData = false;  ///< The server holds a save for the player.
  CloudComparison comparison;
};

}  // namespace vantoro
