#pragma once

#include "app/startup/loader.hpp"
#include "platform/display/scope.hpp"
#include "player/frameState.hpp"

namespace vantoro {

/// The one frame listener that lasts as long as the game. First it runs the loader; from the end of
/// the venue's first build it does the work that belongs to no scene.
class FrameLoop {
public:
  FrameLoop(Modules& game, FrameMeter& meter);

  void start();
  void stop() { scope_.clear(); }
  bool hasLoaded() const { return loader_.isDone(); }

private:
  void mainFrameLoop(const FrameEvent& event);

  Modules& game_;
  Loader loader_;
  FrameState frame_;
  Scope scope_;
};

}  // namespace vantoro
