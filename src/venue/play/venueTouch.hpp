#pragma once

#include "platform/display/scope.hpp"
#include "platform/display/touch.hpp"
#include "venue/base/venueModules.hpp"

namespace vantoro {

class BlockVisits;
class SeatChoice;
class Theatre;
struct VenueTap;

/// Play by touch: when the venue listens to fingers, and what a tap on it does.
class VenueTouch {
public:
  VenueTouch(const VenueModules& game, VenueVars& vars, Theatre& theatre, BlockVisits& visits,
             SeatChoice& choice);

  void attach();
  void detach();

private:
  bool touch(const TouchEvent& event);
  void singleTap(const VenueTap& tap);

  const VenueModules& game_;
  VenueVars& vars_;
  Theatre& theatre_;
  BlockVisits& visits_;
  SeatChoice& choice_;
  Scope scope_;
};

}  // namespace vantoro
