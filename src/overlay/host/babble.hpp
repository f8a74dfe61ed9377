#pragma once

#include <functional>
#include <optional>

#include "platform/audio/audio.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

struct Context;

/// The host's voice: random clips, one at a time and never the same twice running.
class Babble {
public:
  explicit Babble(const Context& context);

  /// Speaks now and whenever `hasWords` says so, until stop(). A clip that is playing is heard out.
  void start(std::function<bool()> hasWords);
  void stop();

private:
  void step();
  void stepSoon();

  const Context& context_;
  std::function<bool()> hasWords_;
  int lastClip_ = 0;
  std::optional<Playback> playing_;
  Task next_;
  Scope scope_;
};

}  // namespace vantoro
