/*
 * Holds the camera's last pose in plain fields and moves them to and from the player's profile.
 * store() overwrites them together with the way the screen lay and the level point in the middle,
 * so that middleSeenOtherWay() can tell whether the pose still suits the screen.
 */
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

constexpr std::string_view portrait = "portrait";
constexpr std::string_view landscape = "landscape";

}  // namespace

// One list serves both reading and writing, so the names cannot drift apart; `camera` is const
// when writing. The content scaling flag is not in it and does not outlive the session.
void SavedCamera::eachField(auto& camera, auto field) {
  field("screenX", camera.screenX_);
  field("screenY", camera.screenY_);
  field("screenScale", camera.screenScale_);
  field("screenOrientation", camera.screenOrientation_);
  field("screenMiddleX", camera.screenMiddle_.x);
  field("screenMiddleY", camera.screenMiddle_.y);
}

SavedCamera::SavedCamera(const Context& context) : context_(context) {
  // The venue is always built upright, whichever way the device lies.
  const DisplayMetrics& metrics = context.platform.stage.metrics();
  const double uprightTop = metrics.isLandscape() ? metrics.screenOrigin.x : metrics.screenOrigin.y;
  screenY_ = cameraTopMargin - uprightTop;
}

void SavedCamera::store(const Camera& camera) {
  store(camera.pose, camera.screen().isLandscape(), camera.pose.toLevel(camera.room().center()));
}

void SavedCamera::store(const CameraPose& pose, bool isLandscape, Vec2 middle) {
  screenX_ = pose.position.x;
  screenY_ = pose.position.y;
  screenScale_ = pose.scale;
  screenOrientation_ = isLandscape ? landscape : portrait;
  screenMiddle_ = middle;
}

std::optional<Vec2> SavedCamera::middleSeenOtherWay(bool isLandscape) const {
  // An empty orientation equals neither name, so such a save gives no middle and its pose is used
  // as it stands.
  if (screenOrientation_ != (isLandscape ? portrait : landscape)) return std::nullopt;
  return screenMiddle_;
}

bool SavedCamera::takeContentScalingFix() {
  return std::exchange(shouldFixContentScaling_, false);
}

void SavedCamera::readProfile(Json& profile, const Json& /*unlockData*/) {
  eachField(*this, FieldReader{profile});
  // CameraPose::toLevel() divides by the scale, so 0 must not get through.
  if (screenScale_ <= 0) screenScale_ = neverSavedScale;
}

void SavedCamera::writeProfile(Json& profile) const {
  eachField(*this, FieldWriter{profile});
}

void SavedCamera::reset(Json& profile, Json& /*unlockData*/) {
  screenX_ = startCameraOffset.x;
  screenY_ = startCameraOffset.y - context_.screen.minVisY;
  screenScale_ = startCameraScale;
  // Without an orientation the old middle, which is not reset, goes unused until store() sets both
  // again.
  screenOrientation_.clear();
  writeProfile(profile);
}

}  // namespace vantoro
