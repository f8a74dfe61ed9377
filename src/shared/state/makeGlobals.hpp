#pragma once

#include "shared/state/globals.hpp"

namespace vantoro {

class Platform;
struct DebugSwitches;
struct GameConfig;

/// The record as a run starts: the build switches and the machine as `config` and `debug` have
/// them, and the sizes that follow from the screen.
Globals makeGlobals(const Platform& platform, const GameConfig& config, const DebugSwitches& debug);

}  // namespace vantoro
