#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/shape.hpp"

namespace vantoro {

class Texture;

/// One picture of an ImageSheet; cheap to copy. Packing does not show: a frame has the size it was
/// drawn at, untrimmed and at full resolution, whichever set of pictures is in use.
class SheetFrame {
public:
  Vec2 size() const;
  std::string_view name() const;
  /// False for an empty frame and for one that its sheet lacks. Those draw nothing.
  explicit operator bool() const;
};

/// Many pictures packed into one texture, so that they draw in one batch. See Stage::loadSheet.
class ImageSheet {
public:
  bool has(std::string_view name) const;
  /// Asking for a frame that is not there is logged as missing content.
  SheetFrame frame(std::string_view name) const;
  /// By its place in the order of the names, from 1.
  SheetFrame frame(int number) const;
  int frameCount() const;
};

/// A picture from a file, a sheet or a capture. One that cannot be read draws nothing; if it is a
/// resource, that is logged as missing content.
class Image : public Shape {
public:
  struct Options {
    // One of these three sources.
    std::string file;
    SheetFrame frame;
    std::shared_ptr<Texture> texture;

    std::optional<Vec2> size;  ///< By default one unit to a pixel of the full-size picture.
    Vec2 position;
    Vec2 anchor{0.5, 0.5};
    Color color;
    Directory directory = Directory::resources;
  };
  Image(Stage& stage, const Options& options);

  /// Shows another picture at the same size.
  void setFrame(const SheetFrame& frame);
  void setFile(std::string_view file, Directory directory = Directory::resources);

  /// The name of the file or of the frame.
  std::string_view pictureName() const;
  bool isLoaded() const;
};

}  // namespace vantoro
