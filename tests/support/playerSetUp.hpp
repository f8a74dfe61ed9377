#pragma once

#include "player/player.hpp"

namespace vantoro {

/// The player's progress, for a test to set up as a saved game or an earlier play would leave it.
/// The game itself changes it only through Player's operations.
inline Progress& progressOf(Player& player) {
  return const_cast<Progress&>(player.progress());
}

/// The answers of this session, for a test to set up as earlier play would leave them.
inline SessionAnswers& sessionOf(Player& player) {
  return const_cast<SessionAnswers&>(player.session());
}

}  // namespace vantoro
