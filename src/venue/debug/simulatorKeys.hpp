#pragma once

#include "platform/display/scope.hpp"
#include "venue/base/venueModules.hpp"

namespace vantoro {

class DebugPanel;
struct KeyEvent;

/// The developer's keys in the simulator. Held, "a", "w" and "t" are the marks of VenueVars; "c"
/// drops cans, "s" saves a screenshot, and with a debug panel "d" and "e" offer the daily bonus and
/// the wheel.
class SimulatorKeys {
public:
  /// `panel` is null outside debug builds.
  SimulatorKeys(const VenueModules& game, VenueVars& vars, DebugPanel* panel);

private:
  void hear(const KeyEvent& event);

  const VenueModules& game_;
  VenueVars& vars_;
  DebugPanel* panel_;
  bool cHeld_ = false;
  Scope scope_;
};

}  // namespace vantoro
