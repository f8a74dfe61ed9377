#pragma once

#include <memory>

#include "platform/core/geometry.hpp"

struct SDL_Window;

namespace vantoro {

/// An OpenGL ES context that needs no screen, for tests, benchmarks and screenshots. It is current
/// from its making to its end.
class OffscreenContext {
public:
  /// Null when the machine has no such graphics. Captures may be of any size; `pixelSize` only
  /// limits what Renderer::submit draws.
  static std::unique_ptr<OffscreenContext> create(Vec2 pixelSize);

  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  void makeCurrent();

private:
  OffscreenContext() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace vantoro
