/*
 * Draws one can with its shadow and takes it from waiting through flying to landed. The
 * constructor starts the entrance and whatever may collect the can: a clock, a touch or both.
 * Either way leads to collect(), which stops all running animation, moves the can to the root of
 * the stage and asks `onCollected` where to fly. land() reports through `onLanded` and removes the
 * drawing a little later. The owner reads creditsOwed() and isGone() to learn what is still unpaid
 * and when the can may be destroyed.
 */
#include "progression/cans/rewardCan.hpp"

#include <algorithm>

#include "platform/core/random.hpp"
#include "progression/cans/canRules.hpp"
#include "shared/effects/fizzParticles.hpp"
#include "shared/state/gameGroups.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

struct CanLook {
  const char* frame;
  double baseScale;  ///< Of the frame.
  double shadowOffset;
};

constexpr CanLook largeCan{"zorbit", 2.5 / 5.3, 140};
constexpr CanLook smallCan{"zorbit10", 2.5 / 6, 70};
constexpr double drawnScale = 1.5;
constexpr double touchRadius = 1.1;  // In base heights.
constexpr double pageScale = 2;
constexpr double smallestScale = 0.9;  // On the screen.
constexpr double flyingShadowOffset = 45;
constexpr double shakeAngle = 10;

constexpr Milliseconds entranceTime = 1s;
constexpr Milliseconds autoCollectTime = 30s;
constexpr Milliseconds flightTime = 1200ms;
constexpr Milliseconds lingerTime = 200ms;

// Measures how long one local unit is on the screen, so the scales of all the parents are included
// and rotation makes no difference.
double screenScale(const DisplayObject& object) {
  return (object.localToContent({1, 0}) - object.localToContent()).length();
}

}  // namespace

RewardCan::RewardCan(const Context& context, const CanOrder& order, Callbacks callbacks)
    : context_(context),
      callbacks_(std::move(callbacks)),
      credits_(order.credits),
      reward_(order.reward),
      isEgg_(order.eggKind.has_value()),
      isInVenue_(order.parent == context.gameGroups.getGameGroup()),
      scope_(context.scheduler) {
  // Any worth other than that of the large can gets the small look.
  const CanLook& look = credits_ == largeCanCredits ? largeCan : smallCan;
  const SheetFrame frame = context.mainSheet.frame(look.frame);
  const Vec2 baseSize = frame.size() * look.baseScale;
  const Vec2 size = baseSize * drawnScale;
  shadowOffset_ = look.shadowOffset;
  // For a frame 256 high this is 0.165 of the drawn height. The picture and its shadow are raised
  // alike.
  const double raise = frame.size().y / 512 * 0.33 * size.y;

  shadow_ = order.parent->add<Image>({.frame = frame,
                                      .size = size,
                                      .position = order.position + Vec2{0, shadowOffset_ - raise},
                                      .anchor = {0.5, 0.9},
                                      .color = Color::black(0.4)});
  can_ = order.parent->add<Group>({.position = order.position, .name = "rewardCan"});
  // The circle is 2.2 base heights across and the picture 1.5 high, so a near miss still counts.
  // It is not drawn, and takes touches only because it is made hit-testable.
  const auto touchArea = can_->add<Circle>({.radius = baseSize.y * touchRadius});
  touchArea->isVisible = false;
  touchArea->isHitTestable = true;
  picture_ = can_->add<Image>({.frame = frame, .size = size, .position = {0, -raise}});
  if (isInVenue_) {
    // Odd cans leap to the right and even ones to the left, which spreads a reward to both sides.
    leap(order.number % 2 == 0 ? -1 : 1);
  } else {
    popUp();
  }

  // A television has no touch handler here, so the clock is the only way to collect and
  // `noAutoCollect` is not consulted.
  if (context.screen.isTV) {
    clock_ = scope_.after(televisionCollectDelay(order.number, order.count), [this] { collect(); });
    return;
  }
  onPress(*can_, [this] { collect(); });
  waitToShake();
  if (!order.noAutoCollect) clock_ = scope_.after(autoCollectTime, [this] { collect(); });
}

RewardCan::~RewardCan() = default;

// Only the self-collection is held; the shaking goes on and a touch still collects the can.
void RewardCan::holdClock(bool isHeld) const {
  isHeld ? clock_.pause() : clock_.resume();
}

// The shadow goes first, so that the can ends up above it.
void RewardCan::toFront() const {
  shadow_->toFront();
  can_->toFront();
}

// A waiting can of 50 owes 50 and a waiting egg 0. In flight both owe 50, and after landing
// neither owes anything.
int RewardCan::creditsOwed() const {
  return state_ == State::flying || (state_ == State::waiting && !isEgg_) ? credits_ : 0;
}

// Before landing, the loss of the group is enough, so a can that went with its parent is noticed
// at once. After landing the can must live until its bubbles are spent, because it owns their
// emitters.
bool RewardCan::isGone() const {
  if (state_ != State::landed) return can_->isRemoved();
  return can_->isRemoved() && std::ranges::all_of(emitters_, &FizzParticles::isSpent);
}

void RewardCan::leap(int side) {
  // However far the venue is zoomed out, a can stays big enough to see and to touch.
  const auto follow = [this, drop = shadow_->position() - can_->position()] {
    if (can_->isRemoved()) return;
    // In a venue drawn at 0.3 the can is scaled by 0.9 / 0.3 = 3; at 0.9 or more it keeps its own
    // size.
    const double scale = std::max(1.0, smallestScale / screenScale(*can_->parent()));
    can_->setScale(scale);
    shadow_->setScale(scale);
    shadow_->setPosition(can_->position() + drop * scale);
  };
  // Called at once as well, since the resting place below is computed from the can's scale.
  follow();
  scope_.everyFrame([follow](const FrameEvent&) { follow(); });

  const Vec2 way{side * context_.random.between(50, 200), context_.random.between(0, 300)};
  const Vec2 rest = can_->position() + way * can_->xScale;
  // The two axes move separately: the can glides sideways while it bounces vertically, as if
  // thrown.
  scope_.transition(can_, {.x = rest.x, .time = entranceTime, .easing = easing::outExpo});
  scope_.transition(can_, {.y = rest.y, .time = entranceTime, .easing = easing::outBounce});
}

void RewardCan::popUp() {
  for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(can_), Ref<DisplayObject>(shadow_)}) {
    part->setScale(isEgg_ ? 0.1 : pageScale);
    scope_.transition(part,
                      {.scale = pageScale, .time = entranceTime, .easing = easing::outElastic});
  }
}

// Each shake books the next, 5 to 10 seconds later, until collect() clears the scope.
void RewardCan::waitToShake() {
  scope_.after(Milliseconds(context_.random.between(5000, 10000)), [this] {
    shake();
    waitToShake();
  });
}

// Three animations follow one another: a lean to -10 degrees in 100 ms, three swings of 300 ms,
// and 100 ms back to upright. The first starts from the present angle, because collect() may have
// cut another shake short.
void RewardCan::shake() {
  const auto lean = [this](double angle) { can_->rotation = shadow_->rotation = angle; };
  const auto straighten = [this, lean] { scope_.animate(-shakeAngle, 0, lean, {.time = 100ms}); };
  const auto rock = [this, lean, straighten] {
    scope_.animate(-shakeAngle, shakeAngle, lean,
                   {.time = 300ms,
                    .easing = easing::continuousLoop,
                    .iterations = 3,
                    .onComplete = straighten});
  };
  scope_.animate(can_->rotation, -shakeAngle, lean, {.time = 100ms, .onComplete = rock});
}

void RewardCan::collect() {
  // A touch and the clock can both ask for the same can, and only the first may count. A can
  // removed with its parent is left to the owner, to whom it still reports its credits.
  if (state_ != State::waiting || can_->isRemoved()) return;
  state_ = State::flying;
  // Ends the entrance, the scaling to the venue, the shakes and the clock, which would otherwise
  // go on moving the can during its flight.
  scope_.clear();

  context_.sound.play(Sfx::fizzCollect);
  context_.vibrate.collectCan();
  // Has to come before the bubbles and the flight, which both work from the can's position on the
  // stage.
  liftAboveEverything();
  startFizzing();
  shake();
  flyTo(callbacks_.onCollected());
}

void RewardCan::liftAboveEverything() {
  // Places and scales are measured while the old parents still apply, then set again under the
  // root, so the can does not jump. From here on it no longer disappears with its former parent.
  const Vec2 place = can_->localToContent();
  const double scale = screenScale(*can_);
  // In the venue the shadow is drawn in close beneath the can; on a page it stays where it was.
  const Vec2 shadowPlace = isInVenue_ ? place + Vec2{0, flyingShadowOffset * scale}
                                      : shadow_->parent()->localToContent(shadow_->position());
  context_.stage.root().insert(shadow_);
  context_.stage.root().insert(can_);
  shadow_->setPosition(shadowPlace);
  shadow_->setScale(scale);
  can_->setPosition(place);
  can_->setScale(scale);
}

void RewardCan::startFizzing() {
  const auto emit = [this](ParticleMode mode, Vec2 position) {
    const FizzParticles::Options options{.mode = mode, .refObject = can_, .position = position};
    emitters_.emplace_back(std::make_unique<FizzParticles>(context_, options))->autoEmit();
  };
  emit(ParticleMode::spray, can_->position() - Vec2{0, 0.8 * picture_->contentBounds().height()});
  emit(ParticleMode::trail, can_->position());
}

void RewardCan::flyTo(Vec2 target) {
  const Tween shrink{.scale = 0.5, .time = flightTime, .easing = easing::inCubic};
  scope_.transition(can_, shrink);
  scope_.transition(shadow_, shrink);
  scope_.transition(shadow_, {.alpha = 0, .time = 200ms, .easing = easing::outCubic});

  Tween flight{
      .x = target.x, .y = target.y + shadowOffset_, .time = flightTime, .easing = easing::outCubic};
  scope_.transition(shadow_, flight);
  // The shadow's flight has been started by now, so `onComplete` belongs to the can's alone and
  // land() runs once.
  flight.y = target.y;
  flight.onComplete = [this] { land(); };
  scope_.transition(can_, flight);
}

void RewardCan::land() {
  // Set before `onLanded`, so that creditsOwed() is already 0 when the credits are added. The
  // payment does not wait for the drawing, which stays another 200 ms.
  state_ = State::landed;
  scope_.after(lingerTime, [this] {
    for (const auto& emitter : emitters_) emitter->stopCreating();
    shadow_->remove();
    can_->remove();
  });
  callbacks_.onLanded();
}

}  // namespace vantoro
