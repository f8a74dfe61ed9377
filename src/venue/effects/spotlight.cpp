#include "venue/effects/spotlight.hpp"

#include "shared/state/visibleArea.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double litAlpha = 0.6;
constexpr Milliseconds fadeTime = 500ms;
constexpr Vec2 coneSize{320, 640};
constexpr Vec2 coneOffset{0, -0.18 * coneSize.y};
/// The dark reaches far beyond the screen. It is drawn small, which also softens the cone's edge.
constexpr double screensAcross = 2.5;
constexpr double magnification = 10;

}  // namespace

Spotlight::Spotlight(const Context& context) : context_(context), scope_(context.scheduler) {}

void Spotlight::fadeIn(Group& group, Vec2 seatPoint, std::function<void()> onLit) {
  const Vec2 size = Vec2(1, 1) * context_.screen.CHp * screensAcross;
  overlay_ = group.add<Snapshot>(
      {.size = size, .position = seatPoint + coneOffset, .pixels = size / magnification});
  overlay_->name = "spotlight";
  overlay_->alpha = 0;

  // The dark is as wide and as high as the screen, each 2.5 times, in the middle of the square.
  Group& canvas = overlay_->group();
  canvas.add<Rect>({.size = Vec2(context_.screen.W, context_.screen.H) * screensAcross,
                    .color = Color::black()});
  canvas.add<Image>({.frame = context_.mainSheet.frame("spotlight"), .size = coneSize})->blendMode =
      BlendMode::exclusiveOr;

  scope_.transition(overlay_,
                    {.alpha = litAlpha, .time = fadeTime, .onComplete = std::move(onLit)});
}

void Spotlight::fadeOut(std::function<void()> onDone) {
  if (!overlay_) return;
  overlay_->cancelTransitions();
  scope_.transition(
      overlay_, {.alpha = 0, .time = fadeTime, .onComplete = [this, onDone = std::move(onDone)] {
                   overlay_.reset();
                   if (onDone) onDone();
                 }});
}

void Spotlight::refresh() {
  if (overlay_) overlay_->invalidate();
}

}  // namespace vantoro
