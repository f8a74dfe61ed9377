/*
 * Draws the hand and brings it towards `target`, one glide() a frame, while its fades run apart
 * from the movement.
 */
#include "overlay/cursor/cursorHand.hpp"

#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Vec2 handSize{745, 320};
constexpr Vec2 fingertip{0, 0.4};
constexpr double handScale = 0.5;
constexpr double tilt = 45;
constexpr double glideShare = 0.2;

}  // namespace

CursorHand::CursorHand(const Context& context, Vec2 position)
    : target(position),
      image_(context.stage.root().add<Image>({.frame = context.mainSheet.frame("armpoint"),
                                              .size = handSize,
                                              .position = position,
                                              .anchor = fingertip})),
      scope_(context.scheduler) {
  image_->name = "cursor";
  image_->alpha = 0;
  // fadeTo() changes only the alpha, so whoever shows the hand must also set this, through
  // image().
  image_->isVisible = false;
  image_->yScale = handScale;
  setMirrored(false);
}

void CursorHand::glide() {
  // Covers a fifth of what is left, so the hand slows as it nears: 100 away becomes 80, then 64.
  image_->setPosition(image_->position() + (target - image_->position()) * glideShare);
}

void CursorHand::jumpTo(Vec2 position) {
  // Without this the next glide() would pull the hand back towards the old target.
  target = position;
  image_->setPosition(position);
}

void CursorHand::setMirrored(bool isMirrored) {
  image_->xScale = isMirrored ? -handScale : handScale;
  image_->rotation = isMirrored ? -tilt : tilt;
}

void CursorHand::fadeTo(double alpha, Milliseconds time) {
  image_->cancelTransitions();
  if (time < 1ms) {
    image_->alpha = alpha;
  } else {
    scope_.transition(image_, {.alpha = alpha, .time = time, .easing = easing::inQuad});
  }
}

}  // namespace vantoro
