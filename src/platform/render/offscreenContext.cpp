/*
 * Starts SDL's video part on its offscreen driver and makes a window with an OpenGL context on it,
 * while the destructor undoes whichever of these steps succeeded, in reverse order.
 */
#include "platform/render/offscreenContext.hpp"

#include <SDL.h>

#include "platform/render/glAttributes.hpp"

namespace vantoro {

std::unique_ptr<OffscreenContext> OffscreenContext::create(Vec2 pixelSize) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // No object exists yet, so its destructor cannot quit a subsystem that failed to start. Later
  // failures leave the clean-up to it.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  std::unique_ptr<OffscreenContext> result(new OffscreenContext);

  // SDL applies these when it creates the window and context, so they have to be set first.
  requestGlAttributes();
  result->window_ = SDL_CreateWindow("", 0, 0, static_cast<int>(pixelSize.x),
                                     static_cast<int>(pixelSize.y), SDL_WINDOW_OPENGL);
  if (result->window_) result->context_ = SDL_GL_CreateContext(result->window_);
  if (!result->context_) return nullptr;
  return result;
}

OffscreenContext::~OffscreenContext() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void OffscreenContext::makeCurrent() {
  SDL_GL_MakeCurrent(window_, context_);
}

}  // namespace vantoro
