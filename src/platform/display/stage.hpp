#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/displayMetrics.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"

namespace vantoro {

class Files;
class FontLibrary;
class GraphicsDevice;
class Log;
class PictureAhead;
class PictureLibrary;
class TouchRouter;

/// A still of the screen or of an object. Show it as an Image of this texture and size.
struct Capture {
  std::shared_ptr<Texture> texture;
  Bounds bounds;  ///< What it shows, in content units.
};

/// The display list with the pictures and fonts it uses, and the way of a touch through it.
///
/// It needs no graphics device: pictures are only measured until a renderer draws them, so the
/// whole game runs without a screen.
class Stage {
public:
  Stage(Files& files, Log& log);
  /// Removes whatever is still on the screen.
  ~Stage();

  /// Everything that the game shows.
  Group& root() const { return *root_; }
  /// Above the root, for the device's own views over the game, like web pages.
  Group& nativeLayer() const { return *nativeLayer_; }
  /// Above those, for what a device's system would draw: alerts and the activity indicator.
  Group& systemLayer() const { return *systemLayer_; }

  const DisplayMetrics& metrics() const { return metrics_; }
  void setMetrics(const DisplayMetrics& metrics) { metrics_ = metrics; }

  /// "@2x" picks the half-resolution pictures where they exist, "" the full ones.
  const std::string& imageSuffix() const;
  void setImageSuffix(std::string suffix);

  /// Loads "images/name.png" with its frame table "images/name.json", once. A sheet that cannot be
  /// read is logged as missing content and has no frames.
  std::shared_ptr<const ImageSheet> loadSheet(std::string_view file);
  /// The full size of a picture; nothing, and no log line, when it cannot be read.
  std::optional<Vec2> pictureSize(std::string_view file,
                                  Directory directory = Directory::resources);
  /// Starts decoding a picture or a sheet that will be needed soon, and keeps it until it is.
  void preload(std::string_view file);
  /// Starts reading and decoding a picture from another directory on a thread, for an Image of it
  /// to take later without decoding it in a frame; while it is still being decoded, that Image
  /// waits for it.
  std::shared_ptr<const PictureAhead> decodeAhead(std::string_view file, Directory directory);
  /// Takes a picture decoded elsewhere from the bytes that the file now holds (see
  /// PictureAhead::decode()), for an Image of it to use as one decoded ahead.
  void adoptPicture(std::string_view file, Directory directory,
                    std::shared_ptr<const PictureAhead> ahead);
  /// What textSize() of such a Text would give.
  Vec2 measureText(const Text::Options& options);

  /// Registers GLSL ES 1.00 source that defines `vec4 effect(vec2 uv)`. It may read the sampler
  /// `u_texture`, `float u_time` (seconds), `vec2 u_contentScale` and `float u_parameter`; tint and
  /// opacity are applied to its result.
  void defineEffect(std::string name, std::string source);
  /// Null for a name that was not registered.
  const std::string* effectSource(std::string_view name) const;
  bool hasHighPrecisionShaders() const;
  int maxTextureSize() const;

  /// Draws at once, as things stand. Without a renderer the still is blank.
  Capture captureScreen();
  /// The game as the next frame shows it, without the layers above the root, in a picture of that
  /// many pixels: for recording, as it costs the frame next to nothing. Where the renderer
  /// presents frames, the texture is a canvas that shows the copy from the next frame on and has
  /// its pixels a frame or two later; elsewhere it is drawn at once, as captureScreen().
  Capture captureNextFrame(Vec2 pixels);
  /// Says that frames will be copied, so that the first copy costs its frame no more than the
  /// others: what a device pays once for copies it pays at once, or as soon as one is attached.
  void prepareFrameCopies();
  /// The object alone, over transparency, as far as it is on the screen.
  Capture capture(DisplayObject& object);
  /// Writes PNG or JPEG, as the name ends. False when the file was not written.
  [[nodiscard]] bool save(const Capture& capture, std::string_view file,
                          Directory directory = Directory::documents);

  /// Sends every later step of that finger to this object's handler alone, wherever the finger
  /// goes. The focus ends with the touch, or when the object is removed.
  void setFocus(DisplayObject& object, TouchId id);
  void releaseFocus(TouchId id);
  /// Of every finger.
  void releaseFocus();

  /// While off, as at first, only the first finger down is heard.
  void setMultitouch(bool isOn);
  bool isMultitouch() const;

  /// Offers a finger's step to the objects under it, front to back, and follows the end of a touch
  /// that stayed in place with a tap.
  void dispatchTouch(const TouchEvent& event);

  // For display objects and the renderer.
  Files& files() const { return files_; }
  Log& log() const { return log_; }
  PictureLibrary& pictures() const { return *pictures_; }
  FontLibrary& fonts() const { return *fonts_; }
  /// Null takes the device away again.
  void attach(GraphicsDevice* device);

private:
  Capture captureArea(const DisplayObject* object, const Bounds& area);
  Capture captureArea(const DisplayObject* object, const Bounds& area, Vec2 pixelSize);
  /// Rounded, and between one pixel and the largest texture.
  Vec2 wholePixels(Vec2 pixels) const;

  Files& files_;
  Log& log_;
  DisplayMetrics metrics_;
  GraphicsDevice* device_ = nullptr;
  bool wantsFrameCopies_ = false;
  std::map<std::string, std::string, std::less<>> effects_;
  std::unique_ptr<PictureLibrary> pictures_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<TouchRouter> touches_;
  Owned<Group> root_;
  Owned<Group> nativeLayer_;
  Owned<Group> systemLayer_;
};

}  // namespace vantoro
