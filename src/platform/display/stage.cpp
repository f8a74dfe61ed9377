/*
 * Holds the three layers of the display and hands work on to the picture library, the touch router
 * and the graphics device. The device may be absent, so whatever asks it something has an answer
 * ready for that case. Stills are drawn at once by the last captureArea(), except where the device
 * agrees to copy its next frame into a canvas.
 */
#include "platform/display/stage.hpp"

#include <utility>

#include "platform/display/graphicsDevice.hpp"
#include "platform/display/pictureLibrary.hpp"
#include "platform/display/texture.hpp"
#include "platform/display/touchRouter.hpp"
#include "platform/files/files.hpp"
#include "platform/text/fontLibrary.hpp"

namespace vantoro {
namespace {

/// What every phone of the last years can hold.
constexpr int assumedTextureSize = 4096;

}  // namespace

// The layers are given this stage while it is still being built, so they come after the libraries
// and the router. Members are destroyed in reverse, so the layers also go first.
Stage::Stage(Files& files, Log& log)
    : files_(files),
      log_(log),
      pictures_(std::make_unique<PictureLibrary>(files, log)),
      fonts_(std::make_unique<FontLibrary>(files, log)),
      touches_(std::make_unique<TouchRouter>()),
      root_(std::make_shared<Group>(*this, Group::Options{.name = "root"})),
      nativeLayer_(std::make_shared<Group>(*this, Group::Options{.name = "native"})),
      systemLayer_(std::make_shared<Group>(*this, Group::Options{.name = "system"})) {}

Stage::~Stage() {
  // What a dropped handler owns may still use the stage as it goes.
  systemLayer_->remove();
  nativeLayer_->remove();
  root_->remove();
}

void Stage::attach(GraphicsDevice* device) {
  device_ = device;
  pictures_->setPrefetching(device != nullptr);
  // A wish for frame copies made before there was a device is fulfilled here, and again for each
  // device attached later.
  if (device_ && wantsFrameCopies_) device_->prepareFrameCopies();
}

void Stage::prepareFrameCopies() {
  // The exchange returns the earlier value, so only the first call gets past this line.
  if (std::exchange(wantsFrameCopies_, true)) return;
  if (device_) device_->prepareFrameCopies();
}

const std::string& Stage::imageSuffix() const {
  return pictures_->suffix();
}

void Stage::setImageSuffix(std::string suffix) {
  pictures_->setSuffix(std::move(suffix));
}

std::shared_ptr<const ImageSheet> Stage::loadSheet(std::string_view file) {
  return pictures_->sheet(file);
}

std::optional<Vec2> Stage::pictureSize(std::string_view file, Directory directory) {
  return pictures_->size(file, directory);
}

void Stage::preload(std::string_view file) {
  pictures_->preload(file);
}

std::shared_ptr<const PictureAhead> Stage::decodeAhead(std::string_view file, Directory directory) {
  return pictures_->decodeAhead(file, directory);
}

void Stage::adoptPicture(std::string_view file, Directory directory,
                         std::shared_ptr<const PictureAhead> ahead) {
  pictures_->adopt(file, directory, std::move(ahead));
}

Vec2 Stage::measureText(const Text::Options& options) {
  // The temporary Text is only laid out and then dropped, so the result follows the same rules as
  // a shown one.
  return Text(*this, options).textSize();
}

void Stage::defineEffect(std::string name, std::string source) {
  // emplace() leaves an existing entry alone, so the first source given for a name stays.
  effects_.emplace(std::move(name), std::move(source));
}

const std::string* Stage::effectSource(std::string_view name) const {
  const auto effect = effects_.find(name);
  // The pointer stays good while the stage lives, since map entries do not move and none is erased
  // or replaced.
  return effect == effects_.end() ? nullptr : &effect->second;
}

bool Stage::hasHighPrecisionShaders() const {
  return !device_ || device_->hasHighPrecisionShaders();
}

int Stage::maxTextureSize() const {
  return device_ ? device_->maxTextureSize() : assumedTextureSize;
}

Capture Stage::captureScreen() {
  return captureArea(nullptr, metrics_.visibleBounds());
}

Capture Stage::capture(DisplayObject& object) {
  // Only the part within the visible bounds is taken, so the still can be smaller than the object.
  return captureArea(&object, intersection(object.contentBounds(), metrics_.visibleBounds()));
}

Capture Stage::captureArea(const DisplayObject* object, const Bounds& area) {
  const double scale = metrics_.contentScale;
  // An area 320 units wide at a scale of 0.5 becomes 640 pixels wide.
  return captureArea(object, area, {area.width() / scale, area.height() / scale});
}

Capture Stage::captureNextFrame(Vec2 pixels) {
  const Bounds screen = metrics_.visibleBounds();
  if (device_ && screen.width() > 0 && screen.height() > 0) {
    auto canvas = std::make_shared<Texture>(wholePixels(pixels));
    // When the device declines, the canvas is dropped and the still is drawn at once below, with
    // the same bounds and pixel size.
    if (device_->copyNextFrame(canvas)) return {std::move(canvas), screen};
  }
  return captureArea(nullptr, screen, pixels);
}

Vec2 Stage::wholePixels(Vec2 pixels) const {
  const auto side = [&](double length) {
    // Rounding comes before the limits: 0.2 rounds to 0 and is raised to 1, and without a device
    // 5000 is cut to 4096.
    return std::clamp(static_cast<int>(std::lround(length)), 1, maxTextureSize());
  };
  return {static_cast<double>(side(pixels.x)), static_cast<double>(side(pixels.y))};
}

Capture Stage::captureArea(const DisplayObject* object, const Bounds& area, Vec2 pixelSize) {
  const Vec2 whole = wholePixels(pixelSize);
  const auto width = static_cast<int>(whole.x);
  const auto height = static_cast<int>(whole.y);
  // With no device or an empty area there is nothing to photograph, but the caller still gets a
  // transparent texture of the requested pixel size, within the limits.
  const bool canDraw = device_ && area.width() > 0 && area.height() > 0;
  Pixels pixels = canDraw ? device_->photograph(object, area, width, height)
                          : Pixels::transparent(width, height);
  // The texture's size is in content units and does not depend on its pixel count, so a still of
  // any resolution covers the same area when shown.
  return {std::make_shared<Texture>(std::move(pixels), area.size()), area};
}

bool Stage::save(const Capture& capture, std::string_view file, Directory directory) {
  if (!capture.texture) return false;
  // Every other ending is written as PNG.
  const bool isJpeg = file.ends_with(".jpg") || file.ends_with(".jpeg");
  const auto bytes =
      capture.texture->pixels().encode(isJpeg ? Pixels::Format::jpeg : Pixels::Format::png);
  // When the encoding yields nothing, the file is not touched.
  return bytes && files_.write(file, *bytes, directory);
}

void Stage::setFocus(DisplayObject& object, TouchId id) {
  touches_->setFocus(object, id);
}

void Stage::releaseFocus(TouchId id) {
  touches_->releaseFocus(id);
}

void Stage::releaseFocus() {
  touches_->releaseFocus();
}

void Stage::setMultitouch(bool isOn) {
  touches_->isMultitouch = isOn;
}

bool Stage::isMultitouch() const {
  return touches_->isMultitouch;
}

void Stage::dispatchTouch(const TouchEvent& event) {
  // The layers are listed front to back, the order in which they are offered the touch.
  touches_->dispatch(event, {systemLayer_, nativeLayer_, root_});
}

}  // namespace vantoro
