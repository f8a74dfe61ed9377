#pragma once

#include <memory>

#include "platform/core/geometry.hpp"
#include "platform/display/pixels.hpp"

namespace vantoro {

class DisplayObject;
class Texture;

/// What the Stage needs of a renderer.
class GraphicsDevice {
public:
  virtual ~GraphicsDevice() = default;

  /// Draws an area of the screen into a picture: one object over transparency or, with none,
  /// everything that the game shows.
  virtual Pixels photograph(const DisplayObject* object, const Bounds& area, int width,
                            int height) = 0;
  /// Copies the next frame that it presents, as far as the root goes (the layers above it left
  /// out), scaled into the canvas on the device, and reads the copy's pixels back into the canvas
  /// a frame or two later, when the copy is long done. The frame that asks pays next to nothing.
  /// False when it presents no frames or cannot scale a copy: photograph() is the way then.
  virtual bool copyNextFrame(std::shared_ptr<Texture> canvas) = 0;
  /// Pays now what the first copy of a frame would cost, for a recorder that will ask for them.
  virtual void prepareFrameCopies() = 0;
  virtual int maxTextureSize() const = 0;
  virtual bool hasHighPrecisionShaders() const = 0;
};

}  // namespace vantoro
