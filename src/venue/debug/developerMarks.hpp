#pragma once

#include "seating/seatDecision.hpp"
#include "venue/base/venueModules.hpp"

namespace vantoro {

struct SeatRecord;

/// Does what a held developer mark asks in place of `action`. False when none applies.
bool applyDeveloperMark(const VenueModules& game, const VenueVars& vars, const SeatRecord& seat,
                        SeatAction action, bool isRemote);

}  // namespace vantoro
