#pragma once

#include "shared/state/globals.hpp"

namespace vantoro {

struct DebugSwitches;
struct GameConfig;

/// The record as a run starts: the build switches and the machine as `config` and `debug` have
/// them.
Globals makeGlobals(const GameConfig& config, const DebugSwitches& debug);

}  // namespace vantoro
