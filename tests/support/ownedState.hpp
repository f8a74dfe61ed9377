#pragma once

#include "player/player.hpp"

// Non-const handles on state that one module owns, for a test to set up as a saved profile or an
// earlier run would have left it. The game itself changes that state only through its owner.

namespace vantoro {

inline Progress& progressOf(const Player& player) {
  return const_cast<Progress&>(player.progress());
}

inline SessionAnswers& sessionOf(const Player& player) {
  return const_cast<SessionAnswers&>(player.session());
}

inline PlayDays& daysOf(const Player& player) {
  return progressOf(player).days;
}

inline EnergyState& energyOf(const Player& player) {
  return const_cast<EnergyState&>(player.energy.state());
}

}  // namespace vantoro
