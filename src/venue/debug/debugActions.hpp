#pragma once

#include "venue/base/venueModules.hpp"

namespace vantoro {

class BlockVisits;
class Theatre;

/// The short cuts through the game that a debug build offers.
class DebugActions {
public:
  DebugActions(const VenueModules& game, Theatre& theatre, BlockVisits& visits)
      : game_(game), theatre_(theatre), visits_(visits) {}

  /// Gets past the starter phase or, after it, offers the next locked block.
  void debugUnlockNextBlock();
  void debugUnlockAllSeats();
  /// Fills all but the last 50 seats and the last seat of block 1.
  void fillAllButOne();
  void wipeAndQuit();

  void drainEnergy();
  /// Enough for one question, and a new player's hints.
  void topUpEnergy();
  void offerWheel();
  void offerDailyBonus();
  /// One step of a held zoom button: 1 in, -1 out.
  void zoom(int direction);

private:
  void answerSeats(int first, int last);
  void clearLocksAndStreaks();
  void reloadBehindIndicator();

  const VenueModules& game_;
  Theatre& theatre_;
  BlockVisits& visits_;
};

}  // namespace vantoro
