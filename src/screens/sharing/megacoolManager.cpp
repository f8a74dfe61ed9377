/*
 * Drives the platform's recorder through a question: frames are captured, the recording stops, and
 * a preview plays above a button, shrinks into it and is dismissed. The recorder shows the preview
 * itself, while this class draws a shadow for it and moves the two in step. The constructor
 * decides which recorder is used, and without one the calls do nothing, apart from the alert in
 * share(). The frames counted while capturing set how long the preview plays before it shrinks.
 */
#include "screens/sharing/megacoolManager.hpp"

#include <fmt/format.h>

#include "platform/alerts/alerts.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// Shorter side to longer side, at most: a phone rather than a tablet.
constexpr double phoneShape = 0.7;
/// The preview stands this many of its heights above the button's top.
constexpr double previewRise = 0.55;
constexpr Color shadowColor = Color::black(0.5);
constexpr Milliseconds shrinkTime = 1500ms;
constexpr double shrunkScale = 0.1;
constexpr double shrunkAlpha = 0.01;
/// How far below the button the corner of a shrunk preview goes, in preview heights, for
/// recorders that place a preview by its corner.
constexpr double shrunkCornerDrop = 3;

}  // namespace

// A visible area of 1080 by 1920 has the shape 0.5625 and gives "images/GIF_EndFrame_iPhone_P.png"
// when upright; 1536 by 2048 has 0.75 and gives the "_iPad" picture. Dividing the shorter side by
// the longer one makes the shape the same however the device is held.
std::string endPictureFor(Vec2 visibleSize, Orientation orientation) {
  const double shape =
      std::min(visibleSize.x, visibleSize.y) / std::max(visibleSize.x, visibleSize.y);
  const bool isUpright =
      orientation == Orientation::portrait || orientation == Orientation::portraitUpsideDown;
  return fmt::format("images/GIF_EndFrame{}{}.png", shape <= phoneShape ? "_iPhone" : "_iPad",
                     isUpright ? "_P" : "_L");
}

MegacoolManager::MegacoolManager(const Context& context)
    : context_(context), scope_(context.scheduler) {
  const GameConfig& config = context.config;
  // Other builds than these two choose no recorder, which is what the null checks in the methods
  // below are for.
  if (config.isIOS() && context.unique.isPictureQuiz) {
    recorder_ = context.platform.services.animatedPictures.get();
    recorder_->setUp(fmt::format("I think you'll really enjoy \"{}\"! Get the game here:",
                                 context.unique.fullQuizName));
    isLive_ = recorder_->isAvailable();
  } else if (config.isSimulator) {
    recorder_ = &inertRecorder_;
  }
}

MegacoolManager::~MegacoolManager() = default;

void MegacoolManager::captureFrame() {
  if (!recorder_) return;
  // Comes with each frame, but start() does something only on the first one after a stop.
  start();
  recorder_->captureFrame();
  ++frameCount_;
}

void MegacoolManager::stop() {
  if (!recorder_) return;
  // The frame count stays, as showPreview() still needs it for the playing time.
  isRecording_ = false;
  recorder_->stopRecording();
}

void MegacoolManager::start() {
  // The exchange marks the recording as running and yields the old state in one step. Without a
  // recorder it is not reached, so the flag stays as it was.
  if (!recorder_ || std::exchange(isRecording_, true)) return;
  recorder_->startRecording();
}

void MegacoolManager::showPreview(std::optional<Bounds> button) {
  if (!recorder_ || isQuestionDisabled_) return;
  // Without a button there is nothing to shrink into, so this preview gets no shadow and no timer.
  if (!button) return recorder_->showPreview({.endPicture = endPicture()});

  const VisibleArea& screen = context_.screen;
  const Vec2 previewSize = screen.size() * screenScale;
  // For a preview 400 high and a button whose top is at 1000, the middle is at 1000 - 220 = 780,
  // which leaves 20 between the two.
  const Vec2 center = {button->center().x, button->yMin - previewRise * previewSize.y};
  shadow_.reset();
  if (!context_.config.isSimulator) {
    shadow_ = addShadow(context_.stage.root(), center, previewSize);
  }
  recorder_->showPreview(
      {.endPicture = endPicture(), .position = shareOfScreen(center), .screenScale = screenScale});
  // Waits for as long as the captured frames take to play. The button's bounds are copied, because
  // the argument is gone by the time the timer runs.
  shrink_ =
      scope_.after(framePlayTime * frameCount_, [this, button = *button] { shrinkInto(button); });
}

void MegacoolManager::shrinkInto(const Bounds& button) {
  const Vec2 target = button.center();
  const Vec2 corner = {button.xMin,
                       button.yMax + shrunkCornerDrop * screenScale * context_.screen.H};
  scope_.transition(shadow_.ref(), {.x = target.x,
                                    .y = target.y,
                                    .scale = shrunkScale,
                                    .alpha = shrunkAlpha,
                                    .time = shrinkTime,
                                    .easing = easing::inSine});
  // Scale, alpha, time and easing must match those of the shadow's transition, or the two drift
  // apart.
  recorder_->movePreview({.target = target,
                          .targetShare = shareOfScreen(corner),
                          .scale = shrunkScale,
                          .alpha = shrunkAlpha,
                          .time = shrinkTime,
                          .easing = easing::inSine});
  // The same handle now holds the second timer, so dismissPreview() can cancel whichever of the
  // two is pending.
  shrink_ = scope_.after(shrinkTime, [this] { dismissPreview(); });
}

void MegacoolManager::showPreviewOnButton(const PreviewOnButton& options) {
  if (!recorder_ || isQuestionDisabled_) return;
  if (!options.group) return recorder_->showPreview({.endPicture = endPicture()});
  const Vec2 screenSize = options.screenSize.value_or(context_.screen.size());
  const Vec2 center = options.frame.center();
  // No shrinking is scheduled here: the preview stays in its frame, and its shadow belongs to the
  // caller's group.
  shadow_ = addShadow(*options.group, center, screenSize * screenScale);
  recorder_->showPreview({.endPicture = endPicture(),
                          .position = shareOfScreen(center),
                          .screenScale = screenScale,
                          .isOriginalOrientation = options.isOriginalOrientation});
}

void MegacoolManager::dismissPreview() {
  if (!recorder_) return;
  // A pending shrink would otherwise go on to move a shadow that is gone. Setting the count to 0
  // keeps these frames out of the next preview's playing time.
  shrink_.cancel();
  frameCount_ = 0;
  shadow_.reset();
  recorder_->dismissPreview();
}

void MegacoolManager::share(ShareMode mode, const ShareButton& button) {
  // Checked before the recorder, so the alert shows even where there is none.
  if (isQuestionDisabled_) {
    context_.platform.alerts.show(
        {.title = "Unable to share gif",
         .message = "Gifs cannot be shared if the device was rotated during a question."});
    return;
  }
  if (!recorder_) return;
  const Vec2 corner = {button.bounds.center().x - button.bounds.width() / 2,
                       button.bounds.center().y - button.bounds.height()};
  const VisibleArea& screen = context_.screen;
  recorder_->share({.mode = mode,
                    .endPicture = endPicture(),
                    .anchor = {corner.x / screen.W, corner.y / screen.H},
                    .anchorSize = button.anchorSize});
}

Ref<Rect> MegacoolManager::addShadow(Group& group, Vec2 center, Vec2 previewSize) {
  auto shadow = group.add<Rect>(
      {.size = previewSize * shadowScale, .position = center, .color = shadowColor});
  shadow->name = "previewShadow";
  return shadow;
}

// The visible area need not start at 0: with a left edge of -100 and a width of 1000, x = 400
// becomes 0.5.
Vec2 MegacoolManager::shareOfScreen(Vec2 point) const {
  const VisibleArea& screen = context_.screen;
  return {(point.x - screen.minVisX) / screen.W, (point.y - screen.minVisY) / screen.H};
}

std::string MegacoolManager::endPicture() const {
  return endPictureFor(context_.screen.size(), context_.screen.globalOrientation);
}

}  // namespace vantoro
