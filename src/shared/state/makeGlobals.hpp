#pragma once

#include "shared/state/globals.hpp"

namespace vantoro {

struct GameConfig;

/// The record as a run starts: the build switches as `config` has them.
Globals makeGlobals(const GameConfig& config);

}  // namespace vantoro
