#pragma once

#include "platform/json/json.hpp"
#include "server/sync/cloudComparison.hpp"

namespace vantoro {

/// What the server answered to a registration: its copy of the save, compared with the device's.
struct CheckedInPlayer {
  bool hasData = false;  ///< The server holds a save for the player.
  CloudComparison comparison;
  /// The server's copy as it came, to be weighed again against the device's save.
  Json data;
};

}  // namespace vantoro
