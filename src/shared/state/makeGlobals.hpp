#pragma once

#include "shared/state/globals.hpp"

namespace vantoro {

class Platform;

/// The record as a run starts: the build switches from the settings of the same names, and the
/// sizes that follow from the screen.
Globals makeGlobals(const Platform& platform);

}  // namespace vantoro
