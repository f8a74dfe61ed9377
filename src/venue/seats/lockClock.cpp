/*
 * Shows a seat's lock as one image, rattles it at random intervals and finally throws it off the
 * screen. Construction draws the first frame and starts a chain of timers in which each shake arms
 * the next. flyAway() breaks that chain and has to be the last call that draws, because the image
 * is removed when the flight ends.
 */
#include "venue/seats/lockClock.hpp"

#include <fmt/format.h>

#include "platform/core/random.hpp"
#include "seating/seatLock.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Vec2 clockSize{88, 120};
constexpr Vec2 clockOffset{0, -35};
constexpr double shakeAngle = 10;
constexpr int shortestRest = 5000;
constexpr int longestRest = 10000;
constexpr Milliseconds flightTime = 3s;
constexpr double flightSpin = 2160;

}  // namespace

LockClock::LockClock(const Context& context, Group& row, Vec2 seatPoint, Seconds timeLeft)
    : context_(context),
      image_(row.add<Image>({.size = clockSize, .position = seatPoint + clockOffset})),
      scope_(context.scheduler) {
  image_->name = "lockClock";
  show(timeLeft);
  armShake();
}

void LockClock::show(Seconds timeLeft) {
  image_->setFrame(
      context_.mainSheet.frame(fmt::format("UI_Lock_Seat_{:02}", lockClockStep(timeLeft))));
}

void LockClock::armShake() {
  const Milliseconds rest(context_.random.between(shortestRest, longestRest));
  scope_.after(rest, [this] { shakeClock(); });
}

void LockClock::shakeClock() {
  const auto settle = [this] { scope_.transition(image_, {.rotation = 0, .time = 100ms}); };
  const auto rattle = [this, settle] {
    scope_.transition(image_, {.rotation = shakeAngle,
                               .time = 300ms,
                               .easing = easing::continuousLoop,
                               .iterations = 3,
                               .onComplete = settle});
  };
  // Tilt, three swings and settling take 100 + 3 * 300 + 100 = 1100 ms. That is well under the
  // shortest rest of 5000 ms, so the next shake can be armed at once without overlapping this one.
  scope_.transition(image_, {.rotation = -shakeAngle, .time = 100ms, .onComplete = rattle});
  armShake();
}

void LockClock::flyAway() {
  scope_.clear();
  // Point and scale must be read before the image changes parent. If the row maps x 0 and 1 to 200
  // and 200.5, the scale becomes 0.5 and the clock keeps its apparent size.
  const Vec2 start = image_->localToContent();
  image_->setScale(image_->parent()->localToContent({1, 0}).x -
                   image_->parent()->localToContent().x);
  context_.stage.root().insert(image_);
  image_->setPosition(start);

  const int angle = context_.random.between(0, 360);
  const Vec2 end =
      start + Vec2(std::cos(radians(angle)), std::sin(radians(angle))) * context_.screen.Hp;
  scope_.transition(image_, {.x = end.x,
                             .y = end.y,
                             .rotation = angle >= 90 && angle < 270 ? -flightSpin : flightSpin,
                             .time = flightTime,
                             .onComplete = [this] { image_->remove(); }});
}

}  // namespace vantoro
