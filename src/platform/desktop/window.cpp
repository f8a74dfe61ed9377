/*
 * Brings up SDL video and owns the game's window with its OpenGL context. Video has to exist
 * before a Window is made, and the window stays hidden until show(). Failures that leave nothing
 * to draw on are thrown as StartupError; a missing icon or game controller support is not fatal.
 */
#include "platform/desktop/window.hpp"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>

#include "platform/desktop/commandLine.hpp"
#include "platform/desktop/environment.hpp"
#include "platform/desktop/startupError.hpp"
#include "platform/render/glAttributes.hpp"

namespace vantoro {
namespace {

/// Leaves room for the title bar.
constexpr double largestShareOfDesktop = 0.9;

StartupError noGraphics(std::string_view reason) {
  return StartupError(fmt::format("no usable graphics: {}", reason));
}

Vec2 fitToDesktop(Vec2 size) {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  // One factor for both sides keeps the shape, and 1.0 keeps a small window from growing. For
  // 1080x1920 on a usable 1920x1040, the height decides: 0.9 * 1040 / 1920 = 0.4875, about
  // 526x936.
  return size * std::min({1.0, largestShareOfDesktop * desktop.w / size.x,
                          largestShareOfDesktop * desktop.h / size.y});
}

}  // namespace

Window::Video::Video() {
  // Left to itself SDL would fall back on drawing where nobody can see it.
  const bool isDriverChosen = !environmentValue("SDL_VIDEODRIVER").empty();
  if (!isDriverChosen) {
    const bool hasWayland = !environmentValue("WAYLAND_DISPLAY").empty();
    if (!hasWayland && environmentValue("DISPLAY").empty()) throw noGraphics("there is no display");
    // SDL tries the drivers in this order, so X11 is preferred even in a Wayland session.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
  }
  // A touch would otherwise arrive a second time as mouse events.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw noGraphics(SDL_GetError());
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // The game does without if this fails.
}

Window::Video::~Video() {
  SDL_Quit();
}

Window::Window(const std::string& title, std::optional<Vec2> size, Vec2 devicePixels) {
  // The attributes must be set before the window is created, as SDL uses them for its pixel
  // format.
  requestGlAttributes();
  const Vec2 sides = size ? *size : fitToDesktop(devicePixels);
  window_.reset(SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(sides.x),
      static_cast<int>(sides.y),
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  // The context is also null when the window failed, so one check covers both.
  if (!context_) throw noGraphics(SDL_GetError());
  SDL_SetWindowMinimumSize(window_.get(), smallestWindowSide, smallestWindowSide);
  SDL_GL_SetSwapInterval(1);
}

void Window::show(const std::filesystem::path& icon) {
  if (const CHandle<SDL_Surface, SDL_FreeSurface> picture(IMG_Load(icon.c_str())); picture) {
    SDL_SetWindowIcon(window_.get(), picture.get());
  }
  SDL_ShowWindow(window_.get());
}

void Window::present() {
  SDL_GL_SwapWindow(window_.get());
}

Vec2 Window::pixelSize() const {
  int width = 0;
  int height = 0;
  // On a high-density display this is larger than the window size, which SDL gives in points.
  SDL_GL_GetDrawableSize(window_.get(), &width, &height);
  return {width, height};
}

Vec2 Window::toPixels(Vec2 point) const {
  int width = 0;
  SDL_GetWindowSize(window_.get(), &width, nullptr);
  // A window 800 points wide with 1600 pixels has the factor 2, so (10, 20) becomes (20, 40).
  // max() avoids dividing by zero.
  return point * (pixelSize().x / std::max(width, 1));
}

}  // namespace vantoro
