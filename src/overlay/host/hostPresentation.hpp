#pragma once

#include "platform/core/signal.hpp"
#include "platform/core/time.hpp"
#include "platform/display/touch.hpp"

namespace vantoro {

/// What one host pop-up shows: a speech or a panel. It hears nothing more once it has been told to
/// close, and is destroyed at the end of the slide-out.
class HostPresentation {
public:
  virtual ~HostPresentation() = default;

  /// Every frame, from a moment after the slide-in.
  virtual void step(Milliseconds /*elapsed*/) {}
  /// A touch anywhere but on its own buttons.
  virtual void touch(TouchPhase /*phase*/) {}
  virtual void pressBack() { finished.emit(); }
  /// The screen has turned.
  virtual void layOut() = 0;
  /// The slide-out starts, for whatever reason.
  virtual void beginClose() {}

  /// It asks to be closed.
  Signal<> finished;
};

}  // namespace vantoro
