#pragma once

#include <functional>

#include "platform/display/scope.hpp"
#include "venue/base/venueModules.hpp"

namespace vantoro {

class Theatre;

/// Takes the camera to a block and, where the block is locked or has just opened, shows its pop-up.
class BlockVisits {
public:
  BlockVisits(const VenueModules& game, VenueVars& vars, Theatre& theatre);
  ~BlockVisits();

  /// Without a follow-up, seats can be chosen again on arrival.
  void zoomToBlock(int block, bool playSound, std::function<void()> then = {});
  /// After a tap from afar: a block that turns out to be locked says so.
  void visit(int block);
  /// Flies to the block and opens its pop-up, in which a block that `isNowUnlocked` is taken.
  void callStoredGoToBlock(int block, bool isNowUnlocked);
  /// The same for the first block that waits to be taken, if there is one.
  void replayStoredUnlock();

private:
  void openBlockUnlockPopup(int block, bool isNowUnlocked);
  void refreshUnlockLabels();

  const VenueModules& game_;
  VenueVars& vars_;
  Theatre& theatre_;
  Scope scope_;
};

/// The note of a chosen seat or block, at a random step of the scale.
void playSelectSeat(const Context& context);

}  // namespace vantoro
