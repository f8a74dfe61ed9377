#pragma once

#include <chrono>

#include "platform/desktop/desktopInput.hpp"
#include "platform/desktop/framePacer.hpp"

namespace vantoro {

class DesktopClock;
class DesktopWebViews;
class Renderer;
class Window;

/// Hands the desktop's events to the platform, steps it at 60 Hz and draws it. While the window is
/// minimised the game is suspended, and this only waits. A web page that the player clicked hears
/// the keys before the game.
class MainLoop {
public:
  MainLoop(Platform& platform, Window& window, Renderer& renderer, DesktopClock& clock,
           DesktopWebViews& webViews);

  /// Returns after the exit event: the game asked for it, the window was closed, or SIGINT or
  /// SIGTERM came.
  void run();

private:
  using RealClock = std::chrono::steady_clock;

  void handle(const SDL_Event& event);
  void runFrames();
  void followGameRequests();

  Platform& platform_;
  Window& window_;
  Renderer& renderer_;
  DesktopClock& clock_;
  DesktopWebViews& webViews_;
  DesktopInput input_;
  FramePacer pacer_;
  RealClock::time_point lastTime_ = RealClock::now();
};

}  // namespace vantoro
