/*
 * Carries the pose between the camera model and the venue's group, and runs the moves that play
 * over time. Work on the view starts with model(), which reads the group and the screen, and ends
 * with apply(), which writes the group and the saved camera; a pose changed without apply() is
 * lost at the next model(). Glides and flights move the group itself. A glide gives way to a touch
 * or a flight, while flights wait in a queue whose front is under way.
 */
#include "venue/camera/cameraRig.hpp"

#include "overlay/base/blindLayout.hpp"
#include "overlay/cursor/mouseCursor.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/state/venueState.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/view.hpp"
#include "venue/camera/savedCamera.hpp"

namespace vantoro {
namespace {

constexpr double topBarHeight = 340;
constexpr double smallDeviceBarScale = 1.14;
/// Of the way to a close-up, in each frame that it is kept.
constexpr double closeUpFollowShare = 0.1;
/// Nearer than this, a close-up that is kept has arrived.
constexpr double closeUpArrival = 0.5;

/// From the stage's own metrics, which are true also while a turn of the screen is held back.
CameraScreen screenOf(const Context& context, const MouseCursor& cursor) {
  const DisplayMetrics& metrics = context.stage.metrics();
  const Bounds visible = metrics.visibleBounds();
  const bool isSmall = context.screen.isSmallDevice;
  // The small device's factor covers the top edge too: with yMin at -100 the bar counts as ending
  // at (-100 + 340) * 1.14 = 273.6, and at 240 elsewhere.
  return {.visible = visible,
          .menuHeight = (visible.yMin + topBarHeight) * (isSmall ? smallDeviceBarScale : 1),
          .barFoot = BlindLayout(metrics, isSmall).raisedFoot(),
          .keyHints = cursor.keyHintArea(),
          .isTV = context.screen.isTV};
}

}  // namespace

CameraRig::CameraRig(const Context& context, CameraMotion& motion, SavedCamera& saved,
                     const MouseCursor& cursor, Ref<Group> groupGame, const Camera::Level& level)
    : context_(context),
      motion_(motion),
      saved_(saved),
      cursor_(cursor),
      groupGame_(std::move(groupGame)),
      camera_(level, screenOf(context, cursor)),
      fittedScreen_(camera_.screen()),
      gestures_(context.scheduler, camera_),
      scope_(context.scheduler) {
  CameraPose pose = saved.pose();
  pose.scale = std::max(std::min(pose.scale, camera_.maxScale()), camera_.minScale());
  // A pose saved on a screen that lay the other way frames what was in view there afresh.
  if (const auto middle = saved.middleSeenOtherWay(camera_.screen().isLandscape())) {
    // closeUpAgain() judges by the camera's own scale whether the view was zoomed out, so the
    // saved pose must be in place first. For a zoomed-out view it gives nothing, and the saved
    // scale is kept about the old middle.
    camera_.pose = pose;
    pose = closeUpAgain(*middle).value_or(
        CameraPose::showing(*middle, camera_.room().center(), pose.scale));
  }
  jumpTo(context.tutorial.isFirstStartup ? camera_.wholeVenueView() : pose);
}

// The motion is held by reference and read by others, so a move cut short here must not leave its
// flags set.
CameraRig::~CameraRig() {
  motion_.tutorialZoom = false;
  motion_.forcedMousePosition = false;
}

Camera& CameraRig::model() {
  camera_.pose = {groupGame_->position(), groupGame_->xScale};
  camera_.setScreen(screenOf(context_, cursor_));
  return camera_;
}

void CameraRig::apply() {
  const CameraPose& pose = camera_.pose;
  groupGame_->setPosition(pose.position);
  groupGame_->setScale(pose.scale);
  saved_.store(camera_);
}

void CameraRig::touch(const TouchEvent& event) {
  if (event.phase == TouchPhase::began && glide_.isActive()) endGlide();

  const CameraPose before = model().pose;
  gestures_.touch(event);
  if (event.phase == TouchPhase::began && gestures_.isTracking(event.id)) {
    context_.stage.setFocus(*groupGame_, event.id);
  }
  if (camera_.pose.position != before.position || camera_.pose.scale != before.scale) apply();
}

void CameraRig::forceRemoveTouch() {
  // The focus goes first, since the gestures forget the ids that this loop needs.
  for (const TouchId id : gestures_.fingers()) context_.stage.releaseFocus(id);
  gestures_.forceRemoveTouch();
}

void CameraRig::step() {
  Camera& camera = model();
  if (camera.screen() != fittedScreen_ && !isMoving() && !gestures_.isTouchingGame()) refit();
  Vec2 overshoot;
  // The exchange stands first so that the hold of zoomBy() is used up in this frame even while a
  // finger is down.
  if (std::exchange(isHeld_, false) || gestures_.isTouchingGame()) {
    camera.hold();
  } else {
    overshoot = camera.coast();
  }
  motion_.xOverMove = overshoot.x;
  motion_.yOverMove = overshoot.y;
  apply();
}

void CameraRig::refit() {
  const CameraScreen now = camera_.screen();
  // The middle of the view depends on the room, so it is measured on the old screen before the new
  // one is set. The new screen counts as fitted even if nothing is framed again, or step() would
  // come back here in every frame.
  camera_.setScreen(fittedScreen_);
  const Vec2 middle = camera_.pose.toLevel(camera_.room().center());
  camera_.setScreen(fittedScreen_ = now);
  if (const auto pose = closeUpAgain(middle)) jumpTo(*pose);
}

std::optional<CameraPose> CameraRig::closeUpAgain(Vec2 middle) const {
  if (camera_.isStarter()) return camera_.blockOneFraming();
  if (const auto block = camera_.blockNear(middle); block && !camera_.isZoomedOut()) {
    return camera_.closeUpOf(*block);
  }
  return std::nullopt;
}

void CameraRig::jumpTo(const CameraPose& pose) {
  camera_.pose = pose;
  apply();
}

void CameraRig::zoomBy(double step) {
  Camera& camera = model();
  isHeld_ = true;
  camera.zoomPoint.reset();
  // Only the way in slows near the greatest scale, which would otherwise hold a view there.
  const double scale = camera.pose.scale + (step > 0 ? step * camera.zoomSpeed : step);
  camera.zoomAboutFocus(std::min(std::max(scale, camera.minScale()), camera.maxScale()));
  apply();
}

Task CameraRig::moveTo(const CameraPose& pose, Milliseconds time, Easing easing,
                       std::function<void()> onArrival) {
  // A fling left over from a drag would otherwise carry on once the view has arrived.
  camera_.momentum = {};
  return scope_.transition(groupGame_, {.x = pose.position.x,
                                        .y = pose.position.y,
                                        .scale = pose.scale,
                                        .time = time,
                                        .easing = easing,
                                        .onComplete = std::move(onArrival)});
}

void CameraRig::glideTo(const CameraPose& pose, Milliseconds time) {
  if (!flights_.empty()) return;
  glide_.cancel();
  // Wider than tall the remote's hand jumps to its target while the camera flies.
  motion_.forcedMousePosition = context_.screen.isLandscape();
  glide_ = moveTo(pose, time, easing::inOutQuad, [this] { endGlide(); });
}

void CameraRig::doubleTapZoom(Vec2 contentPoint, std::optional<int> block, Milliseconds time) {
  glideTo(model().doubleTapTarget(contentPoint, block), time);
}

void CameraRig::easeToCloseUpOf(int block) {
  if (isMoving() || gestures_.isTouchingGame()) return;
  Camera& camera = model();
  const CameraPose target = camera.closeUpOf(block);
  CameraPose& pose = camera.pose;
  // Steps of a tenth shrink with the way left, 100 to 90 to 81, and would never quite arrive. The
  // scale's difference is weighed by the level's diagonal, as the shift it makes across the map:
  // for a diagonal of 4000 it must be under 0.000125.
  if ((target.position - pose.position).length() < closeUpArrival &&
      std::abs(target.scale - pose.scale) * camera.levelSize().length() < closeUpArrival) {
    pose = target;
  } else {
    pose.position += (target.position - pose.position) * closeUpFollowShare;
    pose.scale += (target.scale - pose.scale) * closeUpFollowShare;
  }
  apply();
}

void CameraRig::endGlide() {
  glide_.cancel();
  motion_.forcedMousePosition = false;
  // Comes last, so that a listener finds the glide over and may start another without its being
  // cancelled here.
  glideEnded.emit();
}

void CameraRig::flyTo(const CameraPose& pose, Milliseconds time, Easing easing,
                      std::function<void()> onArrival) {
  if (glide_.isActive()) endGlide();
  flights_.push_back({pose, time, easing, std::move(onArrival)});
  // Behind another flight it only waits; the arrival of the one before starts it.
  if (flights_.size() == 1) startNextFlight();
}

void CameraRig::startNextFlight() {
  motion_.tutorialZoom = !flights_.empty();
  if (flights_.empty()) return;

  const Flight& flight = flights_.front();
  moveTo(flight.pose, flight.time, flight.easing, [this] {
    // Taken out before the pop, which destroys the flight that owns it.
    const auto onArrival = std::move(flights_.front().onArrival);
    flights_.pop_front();
    model();
    apply();
    // Goes before the callback. If the callback asked for a flight while the queue was empty,
    // flyTo() would start it, and a call made afterwards would start it a second time. After the
    // last flight the callback also finds tutorialZoom already off.
    startNextFlight();
    if (onArrival) onArrival();
  });
}

}  // namespace vantoro
