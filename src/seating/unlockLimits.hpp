#pragma once

#include "platform/core/numbered.hpp"
#include "seating/blockLayout.hpp"

namespace vantoro {

/// Until this many seats are filled the player keeps to block 1. Then block 2 and the view of the
/// whole venue open.
inline constexpr int starterSeats = 10;

constexpr bool isStarterPhase(int seatsFilled) {
  return seatsFilled < starterSeats;
}

/// By block, the filled seats at which it becomes playable: none for block 1, `starterSeats` for
/// block 2, and for each later one three quarters of the seats before it, rounded down.
Numbered<int> unlockLimits(const Layout& layout);

/// The total that the top bar shows: block 1 in the starter phase, then the whole venue.
int playableSeats(const Layout& layout, int seatsFilled);

}  // namespace vantoro
