#pragma once

#include "player/player.hpp"

// Non-const handles on state that one module owns, for a test to set up as a saved profile or an
// earlier run would have left it. The game itself changes that state only through its owner.

namespace vantoro {

inline PlayDays& daysOf(const Player& player) {
  return const_cast<PlayDays&>(player.progress().days);
}

}  // namespace vantoro
