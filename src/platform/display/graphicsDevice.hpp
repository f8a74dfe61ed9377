#pragma once

#include "platform/core/geometry.hpp"
#include "platform/display/pixels.hpp"

namespace vantoro {

class DisplayObject;

/// What the Stage needs of a renderer.
class GraphicsDevice {
public:
  virtual ~GraphicsDevice() = default;

  /// Draws an area of the screen into a picture: one object over transparency or, with none,
  /// everything that the game shows.
  virtual Pixels photograph(const DisplayObject* object, const Bounds& area, int width,
                            int height) = 0;
  virtual int maxTextureSize() const = 0;
  virtual bool hasHighPrecisionShaders() const = 0;
};

}  // namespace vantoro
