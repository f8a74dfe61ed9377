#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/cHandle.hpp"
#include "platform/core/geometry.hpp"

namespace vantoro {

/// The game's window with its OpenGL ES context, which is current while it lives. It is hidden
/// until show() is called.
class Window {
public:
  /// With no size it takes the shape of `devicePixels`, as large as fits the desktop. Throws
  /// StartupError.
  Window(const std::string& title, std::optional<Vec2> size, Vec2 devicePixels);

  void show(const std::filesystem::path& icon);
  void present();

  Vec2 pixelSize() const;
  /// From the units of the mouse, which are larger than pixels on a dense display.
  Vec2 toPixels(Vec2 point) const;

private:
  struct Video {
    Video();
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  Video video_;
  CHandle<SDL_Window, SDL_DestroyWindow> window_;
  CHandle<void, SDL_GL_DeleteContext> context_;
};

}  // namespace vantoro
