#include "platform/display/pictureLibrary.hpp"

#include <fstream>

#include "platform/core/log.hpp"
#include "platform/files/files.hpp"
#include "platform/json/json.hpp"

namespace vantoro {
namespace {

constexpr std::size_t headerBytes = 1024;
/// A picture from outside keeps its size, but no more pixels than this along a side.
constexpr int maxOutsiderSide = 2048;

std::string_view stemOf(std::string_view file) {
  return file.substr(0, file.rfind('.'));
}

SheetFrame readFrame(const Json& frame, const std::shared_ptr<Texture>& texture, double scale) {
  const auto pair = [&](std::string_view across, std::string_view down) {
    return Vec2(frame[across].numberOr(0), frame[down].numberOr(0));
  };
  const Vec2 size = pair("width", "height");
  const auto shareOf = [&](Vec2 whole, Vec2 corner) {
    return Bounds{corner.x / whole.x, corner.y / whole.y, (corner.x + size.x) / whole.x,
                  (corner.y + size.y) / whole.y};
  };
  Vec2 untrimmed = pair("sourceWidth", "sourceHeight");
  if (untrimmed.x <= 0 || untrimmed.y <= 0) untrimmed = size;
  return SheetFrame({frame["name"].stringOr(),
                     untrimmed / scale,
                     {texture, shareOf(texture->pixelSize(), pair("x", "y")),
                      shareOf(untrimmed, pair("sourceX", "sourceY"))}});
}

}  // namespace

void PictureLibrary::setSuffix(std::string suffix) {
  if (suffix == suffix_) return;
  suffix_ = std::move(suffix);
  resources_.clear();
  sheets_.clear();
}

std::optional<Vec2> PictureLibrary::measure(std::string_view file) const {
  std::ifstream stream(files_.path(file, Directory::resources), std::ios::binary);
  if (!stream) return std::nullopt;
  std::string header(headerBytes, '\0');
  stream.read(header.data(), headerBytes);
  if (const auto size = Pixels::measure(header)) return size;
  return Pixels::measure(files_.read(file, Directory::resources).value_or(""));
}

PictureLibrary::Resource* PictureLibrary::resource(std::string_view file) {
  auto entry = resources_.find(file);
  if (entry == resources_.end()) {
    entry = resources_.emplace(file, std::nullopt).first;
    if (const auto size = measure(file)) {
      std::string variant(file);
      variant.insert(stemOf(file).size(), suffix_);
      const auto pixelSize = suffix_.empty() ? std::nullopt : measure(variant);
      entry->second = {pixelSize ? variant : std::string(file), pixelSize.value_or(*size), *size};
    }
  }
  return entry->second ? &*entry->second : nullptr;
}

std::shared_ptr<Texture> PictureLibrary::find(std::string_view file, Directory directory) {
  if (directory != Directory::resources) return readOutsider(file, directory);
  Resource* found = resource(file);
  if (!found) return nullptr;
  auto texture = found->texture.lock();
  if (!texture) {
    texture = std::make_shared<Texture>(files_.path(found->variant, Directory::resources),
                                        found->pixelSize, found->size);
    found->texture = texture;
  }
  found->preloaded.reset();
  if (isPrefetching_) texture->prefetch();
  return texture;
}

std::shared_ptr<Texture> PictureLibrary::require(std::string_view file, Directory directory) {
  if (file.empty()) return nullptr;
  auto texture = find(file, directory);
  if (!texture && directory == Directory::resources) log_.missingContent("picture", file);
  return texture;
}

std::optional<Vec2> PictureLibrary::size(std::string_view file, Directory directory) {
  if (directory == Directory::resources) {
    const Resource* found = resource(file);
    return found ? std::optional(found->size) : std::nullopt;
  }
  const auto texture = readOutsider(file, directory);
  return texture ? std::optional(texture->size()) : std::nullopt;
}

void PictureLibrary::preload(std::string_view file) {
  if (auto texture = require(file, Directory::resources)) {
    resource(file)->preloaded = std::move(texture);
  }
}

std::shared_ptr<Texture> PictureLibrary::readOutsider(std::string_view file, Directory directory) {
  const auto bytes = files_.read(file, directory);
  if (!bytes) return nullptr;
  std::erase_if(outsiders_, [](const auto& entry) { return entry.second.texture.expired(); });
  Outsider& known = outsiders_[{std::string(file), directory}];
  const std::size_t digest = std::hash<std::string>()(*bytes);
  if (auto texture = known.texture.lock(); texture && known.digest == digest) return texture;

  Pixels pixels = Pixels::decode(*bytes);
  if (pixels.empty()) return nullptr;
  const Vec2 size(pixels.width, pixels.height);
  while (std::max(pixels.width, pixels.height) > maxOutsiderSide) pixels = pixels.halved();
  auto texture = std::make_shared<Texture>(std::move(pixels), size);
  known = {digest, texture};
  return texture;
}

std::shared_ptr<const ImageSheet> PictureLibrary::sheet(std::string_view file) {
  if (const auto known = sheets_.find(file); known != sheets_.end()) return known->second;

  std::vector<SheetFrame> frames;
  if (const auto texture = require(file, Directory::resources)) {
    const std::string tableFile = std::string(stemOf(resource(file)->variant)) + ".json";
    const Json table = Json::parseOrNull(files_.read(tableFile, Directory::resources).value_or(""));
    const double scale = table["scale"].numberOr(1);
    if (scale > 0) {
      for (const Json& frame : table["frames"].items()) {
        frames.push_back(readFrame(frame, texture, scale));
      }
    }
    if (frames.empty()) log_.missingContent("sheet", tableFile);
  }
  auto loaded = std::make_shared<const ImageSheet>(std::string(file), std::move(frames), log_);
  sheets_.emplace(file, loaded);
  return loaded;
}

}  // namespace vantoro
