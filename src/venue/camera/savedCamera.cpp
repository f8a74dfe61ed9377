#include "venue/camera/savedCamera.hpp"

#include <utility>

#include "platform/display/stage.hpp"
#include "platform/platform.hpp"
#include "player/tables/fields.hpp"
#include "shared/state/context.hpp"
#include "shared/state/visibleArea.hpp"

namespace vantoro {
namespace {

constexpr double cameraTopMargin = 50;
/// A reset starts the camera here, where the tutorial expects it.
constexpr Vec2 startCameraOffset{-150, 50};
constexpr double startCameraScale = 1.6;

void cameraFields(auto& screenX, auto& screenY, auto& screenScale, auto field) {
  field("screenX", screenX);
  field("screenY", screenY);
  field("screenScale", screenScale);
}

}  // namespace

SavedCamera::SavedCamera(const Context& context) : context_(context) {
  // The venue is always built upright, whichever way the device lies.
  const DisplayMetrics& metrics = context.platform.stage.metrics();
  const double uprightTop = metrics.isLandscape() ? metrics.screenOrigin.x : metrics.screenOrigin.y;
  screenY_ = cameraTopMargin - uprightTop;
}

void SavedCamera::store(const CameraPose& pose) {
  screenX_ = pose.position.x;
  screenY_ = pose.position.y;
  screenScale_ = pose.scale;
}

bool SavedCamera::takeContentScalingFix() {
  return std::exchange(shouldFixContentScaling_, false);
}

void SavedCamera::readProfile(Json& profile, const Json& /*unlockData*/) {
  cameraFields(screenX_, screenY_, screenScale_, FieldReader{profile});
  if (screenScale_ <= 0) screenScale_ = neverSavedScale;
}

void SavedCamera::writeProfile(Json& profile) const {
  cameraFields(screenX_, screenY_, screenScale_, FieldWriter{profile});
}

void SavedCamera::reset(Json& profile, Json& /*unlockData*/) {
  screenX_ = startCameraOffset.x;
  screenY_ = startCameraOffset.y - context_.screen.minVisY;
  screenScale_ = startCameraScale;
  writeProfile(profile);
}

}  // namespace vantoro
