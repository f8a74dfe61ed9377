#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/glObject.hpp"
#include "platform/render/material.hpp"

namespace vantoro {

/// The device's copies of textures. One is made when first drawn, and dropped once nobody else
/// holds its Texture; a few resources are spared, as pop-ups come back with the same pictures. A
/// streamed texture's copy is overwritten when it is next drawn after an update.
class TextureStore {
public:
  TextureStore();
  ~TextureStore();

  int maxSide() const { return maxSide_; }
  std::size_t bytes() const;
  /// Of those, what the resources take that nothing shows any more.
  std::size_t sparedBytes() const;

  /// Without a texture it binds plain white. While `mayPutOff` is on, a picture that has no copy
  /// yet binds as transparent, to be drawn in a later frame, when it is still decoding or when this
  /// frame has sent the device as many pictures as it is worth waiting for.
  void bind(const Sampling& sampling, int unit);
  bool mayPutOff = false;
  /// Whether bind() would put the picture off.
  bool isPutOff(const Sampling& sampling) const;
  /// Sends what is drawn next to a canvas.
  void drawOn(Texture& canvas);
  void patch(Texture& canvas, int x, int y, const Pixels& pixels);

  /// Call once a frame.
  void dropUnused();

private:
  struct Level {
    GlTexture texture;
    bool repeats = false;
  };
  struct Entry {
    std::shared_ptr<Texture> texture;
    std::vector<Level> levels;
    int firstLevel = 0;  ///< Those before it are too large for the device.
    GlFramebuffer framebuffer;
    std::size_t bytes = 0;
    long lastFrame = 0;
    int version = 0;  ///< Of a streamed texture, what the copy shows.
    Vec2 pixelSize;
  };

  Entry& entryOf(Texture& texture);
  void refreshStream(Entry& entry, Texture& texture);

  int maxSide_ = 0;
  long frame_ = 0;
  std::size_t uploadedThisFrame_ = 0;
  GlTexture white_;
  GlTexture transparent_;
  std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace vantoro
