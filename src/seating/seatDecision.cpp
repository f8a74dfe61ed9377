/*
 * Turns the state of a seat into its look and into the effect of choosing it. In both functions
 * the first condition that holds decides, so the order of the tests is their precedence.
 */
#include "seating/seatDecision.hpp"

#include "seating/unlockLimits.hpp"

namespace vantoro {

SeatLook seatLook(const SeatState& seat) {
  if (seat.marks.isRight()) return SeatLook::filled;
  if (seat.isAsked) return SeatLook::asked;
  if (seat.isLockedOut()) return SeatLook::lockedOut;
  return seat.marks.isTried() ? SeatLook::triedWrong : SeatLook::untried;
}

SeatAction decideSeat(const SeatState& seat, const Wallet& wallet, int seatsFilled) {
  if (!seat.isBlockOpen) {
    return isStarterPhase(seatsFilled) ? SeatAction::nothing : SeatAction::showBlockLock;
  }
  if (seat.isLockedOut()) return SeatAction::showLock;

  // A seat already answered right costs nothing to open again. Otherwise credits equal to the
  // price are enough: 100 credits pay for a price of 100.
  const bool isFree = seat.marks.isRight() || wallet.hasAdToken;
  if (!isFree && wallet.credits < wallet.creditsToAnswer) return SeatAction::offerEnergy;
  return seat.hasQuestion ? SeatAction::openQuestion : SeatAction::reportNoQuestion;
}

}  // namespace vantoro
