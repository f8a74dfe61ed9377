/*
 * Shows a hand that fades in on its way to the target and then swings between two points. The
 * constructor sets the first pose and starts the first move; from then on each finished move
 * starts the next through moveTo(), so one transition runs at a time.
 */
#include "shared/effects/pointer.hpp"

#include "platform/display/group.hpp"
#include "shared/state/context.hpp"

namespace vantoro {
namespace {

constexpr Vec2 handSize{745, 320};
constexpr double handScale = 0.8;
constexpr double unitsAnOffset = 5;
constexpr double startAlpha = 0.2;

struct Aim {
  double rotation;
  Vec2 back;  ///< The way in which the hand draws back.
};

// The unturned picture points left, and the other directions are quarter turns clockwise from
// there. The way back is opposite to the pointing.
constexpr Aim aimOf(Pointer::Direction direction) {
  switch (direction) {
    case Pointer::Direction::down: return {270, {0, -1}};
    case Pointer::Direction::up: return {90, {0, 1}};
    case Pointer::Direction::right: return {180, {-1, 0}};
    case Pointer::Direction::left: break;
  }
  return {0, {1, 0}};
}

}  // namespace

Pointer::Pointer(const Context& context, Group& parent, const Options& options)
    : time_(options.time),
      hand_(parent.add<Image>({.frame = context.mainSheet.frame("armpoint"),
                               .size = handSize,
                               .position = options.start.value_or(options.position),
                               .anchor = {0, 1}})),
      scope_(context.scheduler) {
  const Aim aim = aimOf(options.direction);
  hand_->name = "pointer";
  hand_->setScale(handScale);
  hand_->rotation = aim.rotation;
  hand_->alpha = startAlpha;
  // Pointing down with an offset of 4 draws back by 20 units, straight up.
  moveTo(options.position, options.position + aim.back * options.offset * unitsAnOffset,
         options.delay);
}

// Swapping the two points on completion keeps the swing going. The delay holds for the first move
// only.
void Pointer::moveTo(Vec2 target, Vec2 next, Milliseconds delay) {
  scope_.transition(hand_, {.x = target.x,
                            .y = target.y,
                            .alpha = 1,
                            .time = time_,
                            .delay = delay,
                            .easing = easing::outBack,
                            .onComplete = [this, target, next] { moveTo(next, target, 0ms); }});
}

}  // namespace vantoro
