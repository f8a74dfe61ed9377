#pragma once

#include <filesystem>
#include <future>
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

/// A picture from outside the resources that is being read and decoded on another thread, for the
/// find() that takes it later to use without decoding. It waits for find() while someone holds it.
class PictureAhead {
public:
  /// Decodes the bytes of a picture at once, with its mipmaps, on the calling thread, for a
  /// library to adopt. Null when they are no picture. Safe on any thread.
  static std::shared_ptr<PictureAhead> decode(std::string_view bytes);

  /// Whether find() would take it at once, without waiting for the decoding.
  bool isDecoded() const;
  /// What it decoded, once it has; null for a file that was missing or broken.
  std::shared_ptr<Texture> texture() const;

private:
  friend class PictureLibrary;
  struct Result {
    std::size_t digest = 0;            ///< Of the bytes that were decoded.
    std::shared_ptr<Texture> texture;  ///< Null when the file was missing or broken.
  };
  std::shared_future<Result> result_;
};

/// Finds pictures and sheets by name, and lets everyone who shows one share its Texture.
///
/// A resource costs a look at its file's header, once. A picture in another directory may be broken
/// or rewritten at any time, so it is read whenever it is asked for and decoded if it has changed.
class PictureLibrary {
public:
  PictureLibrary(Files& files, Log& log);
  ~PictureLibrary();

  const std::string& suffix() const { return suffix_; }
  void setSuffix(std::string suffix);
  /// While on, resources start to decode as soon as they are asked for. Turning it on starts those
  /// that are in use already, so a renderer that comes after the game finds them decoded too.
  void setPrefetching(bool isOn);

  /// Null when the picture cannot be read.
  std::shared_ptr<Texture> find(std::string_view file, Directory directory);
  /// As find(), but a resource that is named and not there is logged as missing content.
  std::shared_ptr<Texture> require(std::string_view file, Directory directory);
  std::optional<Vec2> size(std::string_view file, Directory directory);
  void preload(std::string_view file);
  /// Reads and decodes a picture from another directory, with its mipmaps, on a thread of its own,
  /// one after the other in the order asked, so that neither find() nor the first frame that shows
  /// it need do that work on the game's thread. A picture asked for again while someone holds it
  /// is not read twice.
  std::shared_ptr<const PictureAhead> decodeAhead(std::string_view file, Directory directory);
  /// Takes a picture that was decoded elsewhere from the bytes the file now holds, such as a
  /// download's check decoded, as decodeAhead() would have decoded it.
  void adopt(std::string_view file, Directory directory, std::shared_ptr<const PictureAhead> ahead);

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
  /// What decodeAhead() has decoded of those bytes, if anyone still holds it.
  std::shared_ptr<Texture> takeAhead(const std::pair<std::string, Directory>& key,
                                     std::size_t digest);

  class Decoder;

  Files& files_;
  Log& log_;
  std::string suffix_;
  bool isPrefetching_ = false;
  std::map<std::string, std::optional<Resource>, std::less<>> resources_;
  std::map<std::pair<std::string, Directory>, Outsider> outsiders_;
  std::map<std::string, std::shared_ptr<const ImageSheet>, std::less<>> sheets_;
  std::map<std::pair<std::string, Directory>, std::weak_ptr<const PictureAhead>> ahead_;
  std::unique_ptr<Decoder> decoder_;  // Declared last: its thread ends before the rest goes.
};

}  // namespace vantoro
