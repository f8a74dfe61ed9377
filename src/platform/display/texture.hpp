#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <vector>

#include "platform/display/pixels.hpp"

namespace vantoro {

/// A picture that objects share. It only knows where its pixels come from; the renderer keeps the
/// copy on the graphics device, and drops that when nobody else holds the Texture.
class Texture : public std::enable_shared_from_this<Texture> {
public:
  /// A resource, which is decoded when first needed. `size` is that of the full-size picture.
  Texture(std::filesystem::path file, Vec2 pixelSize, Vec2 size);
  /// A capture or a picture from outside.
  Texture(Pixels pixels, Vec2 size);
  /// A canvas, which the renderer draws on.
  explicit Texture(Vec2 pixelSize);

  /// A picture whose pixels change, like a web page: the renderer keeps one copy, without
  /// mipmaps, and overwrites it in place at the first frame after each update().
  struct Streamed {};
  Texture(Streamed, Pixels pixels);

  Vec2 size() const { return size_; }
  Vec2 pixelSize() const { return pixelSize_; }
  bool isResource() const { return !file_.empty(); }
  bool isCanvas() const { return isCanvas_; }
  bool isStreamed() const { return isStreamed_; }

  /// For a streamed texture: what to show from the next frame on. The size may change, and size()
  /// follows pixelSize().
  void update(Pixels pixels);
  /// Counts the updates, so that a renderer knows whether its copy is current.
  int version() const { return version_; }

  /// The picture, which stays in memory from then on; empty for a broken file, and for a canvas
  /// until the renderer has read it back. A streamed texture's latest pixels.
  const Pixels& pixels();
  /// Whether a mask lets a touch through at a point, given as shares of the picture.
  bool isBrightAt(Vec2 point);
  /// Whether an area, given as shares of the picture, has no transparency. A picture still
  /// decoding on another thread is not waited for, and counts as transparent until it is done.
  bool isOpaque(const Bounds& area);

  /// Starts decoding on another thread.
  void prefetch();
  /// Whether the decoding that prefetch() started is still under way, so that anything that needs
  /// the picture now would wait for it.
  bool isDecoding() const;
  /// Makes the mipmaps and the map of opaque parts now, which is otherwise left to their first
  /// use in a frame. For a thread that holds the texture alone, before it hands it over.
  void finishDecoding();
  /// The picture and its mipmaps, for a renderer to take over.
  std::vector<Pixels> takeLevels();

  /// For a canvas: whether the device holds what was to be drawn on it.
  bool isDrawn = false;

  /// For a canvas: its pixels as the renderer read them back, which never change; null until then.
  /// Shared, so that another thread may keep them.
  const std::shared_ptr<const Pixels>& readBack() const { return readBack_; }
  void setReadBack(std::shared_ptr<const Pixels> pixels) { readBack_ = std::move(pixels); }

private:
  struct Decoded {
    std::vector<Pixels> levels;
    std::vector<bool> opaqueCells;
    int columns = 0;
  };
  static Decoded prepare(Pixels pixels);

  std::filesystem::path file_;
  Vec2 pixelSize_;
  Vec2 size_;
  bool isCanvas_ = false;
  bool isStreamed_ = false;
  int version_ = 0;
  bool wasDecoded_ = false;
  Pixels pixels_;
  std::shared_ptr<const Pixels> readBack_;
  Decoded decoded_;
  std::future<Decoded> decoding_;
};

}  // namespace vantoro
