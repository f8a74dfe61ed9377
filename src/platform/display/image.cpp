/*
 * Looks frames up by name or number in a sheet, and lets an Image show one of them. A whole file
 * or a bare texture is wrapped as a frame too, so an Image has just one kind of source to deal
 * with. Lookups that fail are logged and give an empty frame.
 */
#include "platform/display/image.hpp"

#include <fmt/format.h>

#include "platform/core/log.hpp"
#include "platform/display/displayVisitor.hpp"
#include "platform/display/pictureLibrary.hpp"
#include "platform/display/stage.hpp"

namespace vantoro {
namespace {

SheetFrame wholePicture(std::string_view name, std::shared_ptr<Texture> texture) {
  // A null texture still makes a frame, with its name and no size, so pictureName() works for a
  // file that failed to load.
  const Vec2 size = texture ? texture->size() : Vec2();
  return SheetFrame({std::string(name), size, {std::move(texture)}});
}

}  // namespace

ImageSheet::ImageSheet(std::string file, std::vector<SheetFrame> frames, Log& log)
    : file_(std::move(file)), frames_(std::move(frames)), log_(log) {
  // Both the binary search in find() and the numbering of frames rest on this order.
  std::ranges::sort(frames_, {}, &SheetFrame::name);
}

const SheetFrame* ImageSheet::find(std::string_view name) const {
  const auto place = std::ranges::lower_bound(frames_, name, {}, &SheetFrame::name);
  // The search stops at the first name not less than the one wanted: with "a" and "c", "b" lands
  // on "c".
  return place != frames_.end() && place->name() == name ? &*place : nullptr;
}

bool ImageSheet::has(std::string_view name) const {
  return find(name) != nullptr;
}

SheetFrame ImageSheet::frame(std::string_view name) const {
  if (const SheetFrame* found = find(name)) return *found;
  log_.missingContent("frame", fmt::format("{} in {}", name, file_));
  return {};
}

SheetFrame ImageSheet::frame(int number) const {
  if (number >= 1 && number <= frameCount()) return frames_[number - 1];
  log_.missingContent("frame", fmt::format("number {} in {}", number, file_));
  return {};
}

Image::Image(Stage& stage, const Options& options) : Shape(stage), picture_(options.frame) {
  // A texture wins over a file, and a file over a frame. The default size below needs the choice
  // made first.
  if (options.texture) {
    picture_ = wholePicture({}, options.texture);
  } else if (!options.file.empty()) {
    setFile(options.file, options.directory);
  }
  setSize(options.size.value_or(picture_.size()));
  setPosition(options.position);
  anchor = options.anchor;
  color = options.color;
}

void Image::setFrame(const SheetFrame& frame) {
  picture_ = frame;
  rendition().reset();
}

void Image::setFile(std::string_view file, Directory directory) {
  setFrame(wholePicture(file, stage().pictures().require(file, directory)));
}

void Image::accept(DisplayVisitor& visitor) const {
  visitor.visit(*this);
}

}  // namespace vantoro
