#pragma once

#include "platform/desktop/desktop.hpp"

namespace vantoro {

/// The game as the desktop runs it: its title, version and folder, and a start that builds `App`.
GameDescription desktopGame();

}  // namespace vantoro
