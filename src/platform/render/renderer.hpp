#pragma once

#include <memory>

#include "platform/core/time.hpp"
#include "platform/display/pixels.hpp"

namespace vantoro {

class Stage;

/// What it takes to draw one frame.
struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  int sprites = 0;  ///< Pictures drawn as points, two triangles' worth each.
};

/// Draws a Stage with OpenGL ES 2 or later, over the pixels that the stage's metrics give.
///
/// Make it once a context is current, and destroy it before the context and the stage. While it
/// lives, the stage's captures hold real pictures and new pictures are decoded ahead of their use.
class Renderer {
public:
  /// What a frame does with a picture that is first drawn while it is still decoding on another
  /// thread, or after the frame has sent the device many pictures already: wait for it, or leave
  /// it out and draw it in the first frame that can take it. Pictures drawn on canvases, captures
  /// and frames that are copied are always waited for, since they are kept.
  enum class Undecoded { waitFor, drawNextFrame };

  explicit Renderer(Stage& stage, Undecoded undecoded = Undecoded::waitFor);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Turns the display list into batches of triangles, without a call to the graphics driver.
  /// `time` is what custom effects see.
  FrameStats build(Milliseconds time);
  /// Draws what was last built into the window's back buffer.
  void submit();

  void draw(Milliseconds time) {
    build(time);
    submit();
  }

  /// Waits until the driver has drawn everything submitted; for measuring.
  void finish();

  /// What submit() has drawn, the system layer included; for screenshots.
  Pixels readBack();

  /// The memory that pictures take on the graphics device.
  std::size_t textureBytes() const;
  /// Of that, the pictures that nothing shows any more, kept for a while in case they come back.
  std::size_t sparedTextureBytes() const;

private:
  class Device;
  std::unique_ptr<Device> device_;
};

}  // namespace vantoro
