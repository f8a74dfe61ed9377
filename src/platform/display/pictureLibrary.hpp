#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/image.hpp"
#include "platform/display/texture.hpp"

namespace vantoro {

class Files;
class Log;

/// Finds pictures and sheets by name, and lets everyone who shows one share its Texture.
///
/// A resource costs a look at its file's header, once. A picture in another directory may be broken
/// or rewritten at any time, so it is read whenever it is asked for and decoded if it has changed.
class PictureLibrary {
public:
  PictureLibrary(Files& files, Log& log) : files_(files), log_(log) {}

  const std::string& suffix() const { return suffix_; }
  void setSuffix(std::string suffix);
  /// While on, resources start to decode as soon as they are asked for.
  void setPrefetching(bool isOn) { isPrefetching_ = isOn; }

  /// Null when the picture cannot be read.
  std::shared_ptr<Texture> find(std::string_view file, Directory directory);
  /// As find(), but a resource that is named and not there is logged as missing content.
  std::shared_ptr<Texture> require(std::string_view file, Directory directory);
  std::optional<Vec2> size(std::string_view file, Directory directory);
  void preload(std::string_view file);

  std::shared_ptr<const ImageSheet> sheet(std::string_view file);

private:
  struct Resource {
    std::string variant;  ///< The name of the file that is used.
    Vec2 pixelSize;
    Vec2 size;
    std::weak_ptr<Texture> texture;
    std::shared_ptr<Texture> preloaded;
  };
  struct Outsider {
    std::size_t digest = 0;
    std::weak_ptr<Texture> texture;
  };

  Resource* resource(std::string_view file);
  std::optional<Vec2> measure(std::string_view file) const;
  std::shared_ptr<Texture> readOutsider(std::string_view file, Directory directory);

  Files& files_;
  Log& log_;
  std::string suffix_;
  bool isPrefetching_ = false;
  std::map<std::string, std::optional<Resource>, std::less<>> resources_;
  std::map<std::pair<std::string, Directory>, Outsider> outsiders_;
  std::map<std::string, std::shared_ptr<const ImageSheet>, std::less<>> sheets_;
};

}  // namespace vantoro
