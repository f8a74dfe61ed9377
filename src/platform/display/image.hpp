#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/shape.hpp"

namespace vantoro {

class Log;

/// Where a picture's pixels are.
struct TextureRegion {
  std::shared_ptr<Texture> texture;
  Bounds source{0, 0, 1, 1};  ///< As shares of the texture.
  Bounds target{0, 0, 1, 1};  ///< What is left of the picture after trimming, as shares of it.
};

/// One picture of an ImageSheet; cheap to copy. Packing does not show: a frame has the size it was
/// drawn at, untrimmed and at full resolution, whichever set of pictures is in use.
class SheetFrame {
public:
  struct Data {
    std::string name;
    Vec2 size;
    TextureRegion region;
  };

  SheetFrame() = default;
  explicit SheetFrame(Data data) : data_(std::make_shared<const Data>(std::move(data))) {}

  Vec2 size() const { return data_ ? data_->size : Vec2(); }
  std::string_view name() const { return data_ ? data_->name : std::string_view(); }
  /// Null for an empty frame.
  const TextureRegion* region() const { return data_ ? &data_->region : nullptr; }
  /// False for an empty frame and for one that its sheet lacks. Those draw nothing.
  explicit operator bool() const { return data_ != nullptr; }

private:
  std::shared_ptr<const Data> data_;
};

/// Many pictures packed into one texture, so that they draw in one batch. See Stage::loadSheet.
class ImageSheet {
public:
  ImageSheet(std::string file, std::vector<SheetFrame> frames, Log& log);

  bool has(std::string_view name) const;
  /// Asking for a frame that is not there is logged as missing content.
  SheetFrame frame(std::string_view name) const;
  /// By its place in the order of the names, from 1.
  SheetFrame frame(int number) const;
  int frameCount() const { return static_cast<int>(frames_.size()); }

private:
  const SheetFrame* find(std::string_view name) const;

  std::string file_;
  std::vector<SheetFrame> frames_;  // In the order of their names.
  Log& log_;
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
  std::string_view pictureName() const { return picture_.name(); }
  bool isLoaded() const { return region() && region()->texture; }
  const TextureRegion* region() const { return picture_.region(); }

  void accept(DisplayVisitor& visitor) const override;

private:
  SheetFrame picture_;  // A whole file or a capture is a frame that fills its texture.
};

}  // namespace vantoro
