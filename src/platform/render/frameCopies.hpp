#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/render/glObject.hpp"

namespace vantoro {

class Texture;
class TextureStore;

/// Copies of presented frames into small canvases, for a recorder: the copy is scaled on the
/// graphics device as the frame is drawn, and its pixels are read back a frame later, when the
/// device has long finished it, so that no frame waits for a read-back of its own drawing.
///
/// Needs OpenGL ES 3, which scales a copy in one call; without it there are no copies.
class FrameCopies {
public:
  FrameCopies();

  bool isAvailable() const { return isAvailable_; }
  /// Makes one copy and waits for it: a software renderer builds its way of scaling a copy at the
  /// first one, which takes a few frames' time. Once; nothing where there are no copies.
  void prepare();
  /// For the next frame that is built.
  void ask(std::shared_ptr<Texture> canvas);
  /// As a frame is built: whether it has copies to make.
  bool takeForFrame();
  /// Scales the window's frame, as drawn so far, into each canvas asked for it.
  void copyWindow(TextureStore& textures, Vec2 windowPixels);
  /// Reads back some of the copies of earlier frames; call before drawing a frame.
  void readBack(TextureStore& textures);

  /// A texture to draw on, of the device's own.
  struct Surface {
    GlTexture texture;
    GlFramebuffer framebuffer;
    int width = 0;
    int height = 0;
  };

private:
  /// The framebuffer of the step's halved frame, of that size.
  GLuint halfway(std::size_t step, int width, int height);

  bool isAvailable_ = false;
  bool isPrepared_ = false;
  std::vector<std::shared_ptr<Texture>> asked_;
  std::vector<std::shared_ptr<Texture>> thisFrame_;
  std::deque<std::shared_ptr<Texture>> copied_;
  std::vector<Surface> halves_;
};

}  // namespace vantoro
