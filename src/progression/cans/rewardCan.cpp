#include "progression/cans/rewardCan.hpp"

#include <algorithm>

#include "platform/core/random.hpp"
#include "progression/cans/canRules.hpp"
#include "shared/effects/fizzParticles.hpp"
#include "shared/state/gameGroups.hpp"
#include "shared/view.hpp"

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
constexpr double flyingShadowOffset = 45;
constexpr double shakeAngle = 10;

constexpr Milliseconds entranceTime = 1s;
constexpr Milliseconds autoCollectTime = 30s;
constexpr Milliseconds flightTime = 1200ms;
constexpr Milliseconds lingerTime = 200ms;

}  // namespace

RewardCan::RewardCan(const Context& context, const CanOrder& order, Callbacks callbacks)
    : context_(context),
      callbacks_(std::move(callbacks)),
      credits_(order.credits),
      isEgg_(order.eggKind.has_value()),
      isInVenue_(order.parent == context.gameGroups.getGameGroup()),
      scope_(context.scheduler) {
  const CanLook& look = credits_ == largeCanCredits ? largeCan : smallCan;
  const SheetFrame frame = context.mainSheet.frame(look.frame);
  const Vec2 baseSize = frame.size() * look.baseScale;
  const Vec2 size = baseSize * drawnScale;
  shadowOffset_ = look.shadowOffset;
  const double raise = frame.size().y / 512 * 0.33 * size.y;

  shadow_ = order.parent->add<Image>({.frame = frame,
                                      .size = size,
                                      .position = order.position + Vec2{0, shadowOffset_ - raise},
                                      .anchor = {0.5, 0.9},
                                      .color = Color::black(0.4)});
  can_ = order.parent->add<Group>({.position = order.position, .name = "rewardCan"});
  const auto touchArea = can_->add<Circle>({.radius = baseSize.y * touchRadius});
  touchArea->isVisible = false;
  touchArea->isHitTestable = true;
  picture_ = can_->add<Image>({.frame = frame, .size = size, .position = {0, -raise}});
  enter(order);

  if (context.screen.isTV) {
    clock_ = scope_.after(televisionCollectDelay(order.number, order.count), [this] { collect(); });
    return;
  }
  onPress(*can_, [this] { collect(); });
  waitToShake();
  if (!order.noAutoCollect) clock_ = scope_.after(autoCollectTime, [this] { collect(); });
}

RewardCan::~RewardCan() = default;

void RewardCan::holdClock(bool isHeld) const {
  isHeld ? clock_.pause() : clock_.resume();
}

void RewardCan::toFront() const {
  shadow_->toFront();
  can_->toFront();
}

int RewardCan::creditsOwed() const {
  return state_ == State::flying || (state_ == State::waiting && !isEgg_) ? credits_ : 0;
}

bool RewardCan::isGone() const {
  if (state_ != State::landed) return can_->isRemoved();
  return can_->isRemoved() && std::ranges::all_of(emitters_, &FizzParticles::isSpent);
}

void RewardCan::enter(const CanOrder& order) {
  const int side = order.number % 2 == 0 ? -1 : 1;
  const Vec2 leap =
      isInVenue_ ? Vec2{side * context_.random.between(50, 200), context_.random.between(0, 300)}
                 : Vec2{};
  for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(can_), Ref<DisplayObject>(shadow_)}) {
    if (isInVenue_) {
      const Vec2 rest = part->position() + leap;
      scope_.transition(part, {.x = rest.x, .time = entranceTime, .easing = easing::outExpo});
      scope_.transition(part, {.y = rest.y, .time = entranceTime, .easing = easing::outBounce});
    } else if (isEgg_) {
      part->setScale(0.1);
      scope_.transition(part,
                        {.scale = pageScale, .time = entranceTime, .easing = easing::outElastic});
    } else {
      part->setScale(pageScale);
    }
  }
}

void RewardCan::waitToShake() {
  scope_.after(Milliseconds(context_.random.between(5000, 10000)), [this] {
    shake();
    waitToShake();
  });
}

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
  if (state_ != State::waiting || can_->isRemoved()) return;
  state_ = State::flying;
  scope_.clear();

  context_.sound.play(Sfx::fizzCollect);
  context_.vibrate.collectCan();
  liftAboveEverything();
  startFizzing();
  shake();
  flyTo(callbacks_.onCollected());
}

void RewardCan::liftAboveEverything() {
  const Vec2 place = can_->localToContent();
  const double scale = (can_->localToContent({1, 0}) - place).length();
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
  flight.y = target.y;
  flight.onComplete = [this] { land(); };
  scope_.transition(can_, flight);
}

void RewardCan::land() {
  state_ = State::landed;
  scope_.after(lingerTime, [this] {
    for (const auto& emitter : emitters_) emitter->stopCreating();
    shadow_->remove();
    can_->remove();
  });
  callbacks_.onLanded();
}

}  // namespace vantoro
