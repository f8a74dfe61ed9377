/*
 * Drives the game from one thread. Each pass of run() reports sleep, empties the event queue,
 * passes the game's wishes on to SDL, and then either waits, if suspended, or steps and draws the
 * frames that are due. Events come first, so that a suspension or an exit request is known before
 * that choice is made.
 */
#include "platform/desktop/mainLoop.hpp"

#include <thread>

#include "platform/desktop/desktopClock.hpp"
#include "platform/desktop/desktopWebViews.hpp"
#include "platform/desktop/window.hpp"
#include "platform/device/lifecycle.hpp"
#include "platform/device/screen.hpp"
#include "platform/input/input.hpp"
#include "platform/platform.hpp"
#include "platform/render/renderer.hpp"

namespace vantoro {
namespace {

/// A signal does not end SDL's wait, so it must not be long.
constexpr int suspendedWaitMs = 200;

}  // namespace

MainLoop::MainLoop(Platform& platform, Window& window, Renderer& renderer, DesktopClock& clock,
                   DesktopWebViews& webViews)
    : platform_(platform),
      window_(window),
      renderer_(renderer),
      clock_(clock),
      webViews_(webViews),
      input_(platform, [&window](Vec2 point) { return window.toPixels(point); }) {}

void MainLoop::run() {
  Lifecycle& lifecycle = platform_.lifecycle;
  while (!lifecycle.isExitRequested()) {
    clock_.reportSleep(lifecycle);
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    followGameRequests();
    if (lifecycle.isSuspended()) {
      // With no event to fill in, SDL leaves the one that ended the wait in the queue, and the
      // next pass polls it.
      SDL_WaitEventTimeout(nullptr, suspendedWaitMs);
      // Moves the clock along, so that the time spent suspended does not come due as frames on
      // resuming.
      lastTime_ = RealClock::now();
    } else {
      runFrames();
    }
  }
  lifecycle.exit();
}

void MainLoop::handle(const SDL_Event& event) {
  Lifecycle& lifecycle = platform_.lifecycle;
  if (event.type == SDL_QUIT) {
    lifecycle.requestExit();
  } else if (event.type == SDL_WINDOWEVENT) {
    const Uint8 change = event.window.event;
    if (change == SDL_WINDOWEVENT_MINIMIZED) lifecycle.suspend();
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
        change == SDL_WINDOWEVENT_SHOWN) {
      lifecycle.resume();
    }
  } else if (platform_.lifecycle.isSuspended() || !webViews_.takeKey(event)) {
    // While suspended, the condition above skips takeKey() and the event comes straight here.
    input_.handle(event);
  }
}

void MainLoop::runFrames() {
  const RealClock::time_point now = RealClock::now();
  // std::exchange() stores the new time and yields the old one, so each stretch of time is counted
  // once, even when no frame is due.
  const int frames = pacer_.framesDue(now - std::exchange(lastTime_, now));
  if (frames == 0) {
    std::this_thread::sleep_for(pacer_.timeToNextFrame());
    return;
  }
  // Once a frame, however many sizes the window has been dragged through.
  platform_.screen.resize(window_.pixelSize());
  // After a delay several steps catch up, but only the last state is drawn.
  for (int frame = 0; frame < frames; ++frame) platform_.step();
  renderer_.draw(platform_.scheduler.now());
  window_.present();
}

void MainLoop::followGameRequests() {
  if (platform_.lifecycle.keepsScreenAwake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
  // A text field of the game or one in a page is enough. SDL is called only when the state has to
  // change, as this runs on every pass.
  const bool isTyping = platform_.input.keyboardFocus() != nullptr || webViews_.isTyping();
  if (isTyping && !SDL_IsTextInputActive()) SDL_StartTextInput();
  if (!isTyping && SDL_IsTextInputActive()) SDL_StopTextInput();
}

}  // namespace vantoro
