/*
 * Spends each frame on one loader stage until loading is done, then recharges energy before
 * telling the listeners of the new frame.
 */
#include "app/running/frameLoop.hpp"

#include <algorithm>

#include "app/modules/modules.hpp"
#include "app/modules/shellEvents.hpp"
#include "player/player.hpp"
#include "shared/state/context.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/venueState.hpp"

namespace vantoro {

FrameLoop::FrameLoop(Modules& game, FrameMeter& meter)
    : game_(game), loader_(game, meter), scope_(game.context.scheduler) {}

void FrameLoop::start() {
  scope_.everyFrame([this](const FrameEvent& event) { mainFrameLoop(event); });
}

void FrameLoop::mainFrameLoop(const FrameEvent& event) {
  if (!loader_.isDone()) {
    loader_.runStage();
    return;
  }
  // Loading can end before the venue is built, and frames in between do nothing.
  if (!game_.context.venue.build.gameFullyLoaded) return;

  FrameState& frame = frame_;
  frame.curTime = event.time;
  frame.unrestrictedDt = event.delta;
  // Only `dt` is capped; `unrestrictedDt` keeps a stall's full length.
  frame.dt = std::min(event.delta, FrameState::longestFrame);
  game_.context.showing.advance(event.delta);

  game_.player.energy.recharge(frame);
  game_.events.frameAdvanced.emit(frame);
}

}  // namespace vantoro
