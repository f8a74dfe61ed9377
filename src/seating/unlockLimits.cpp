/*
 * Derives from the layout how many filled seats open each block, and the seat total to show.
 */
#include "seating/unlockLimits.hpp"

namespace vantoro {

Numbered<int> unlockLimits(const Layout& layout) {
  Numbered<int> limits;
  int seatsBefore = 0;
  for (const int block : layout.numbers()) {
    // The product comes before the division, so rounding happens once. Blocks of 20, 30 and 40
    // seats get limits of 0, 10 and 50 * 3 / 4 = 37.
    limits.append(block == 2 ? starterSeats : seatsBefore * 3 / 4);
    seatsBefore += layout[block].numSeats();
  }
  return limits;
}

int playableSeats(const Layout& layout, int seatsFilled) {
  return isStarterPhase(seatsFilled) && !layout.empty() ? layout[1].numSeats() : countSeats(layout);
}

}  // namespace vantoro
