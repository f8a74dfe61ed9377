/*
 * Emits short-lived images in seven modes and moves them until they fade out or reach their limit.
 * Each update() advances a clock, makes a burst when the interval is over, moves the particles
 * through move(), removes the images that have ended and then drops their entries. The mode picks
 * both the way a particle is made and the way it moves. All emitters of a context count into one
 * shared budget, raised in burst() and lowered in dropRemoved(), so every particle must leave by
 * way of dropRemoved(). autoEmit() calls the same update() from a frame callback.
 */
#include "shared/effects/fizzParticles.hpp"

#include <ranges>
#include <utility>

#include "platform/core/random.hpp"
#include "platform/display/display.hpp"
#include "shared/state/context.hpp"

namespace vantoro {
namespace {

struct ModeRules {
  Milliseconds interval;
  int cap;
  int burstSize;
};

// The default serves the two bar modes and the dial.
constexpr ModeRules rulesOf(ParticleMode mode) {
  switch (mode) {
    case ParticleMode::spray: return {80ms, 100, 1};
    case ParticleMode::trail: return {100ms, 80, 5};
    case ParticleMode::rain: return {60ms, 150, 5};
    case ParticleMode::firework: return {120ms, 25, 5};
    default: return {120ms, 25, 1};
  }
}

/// Bars and sprays open with up to this many particles, spread by their index.
constexpr int openingBursts = 50;
/// A dial that is nearly empty or nearly full has no room for bubbles.
constexpr double leastCharge = 8;
constexpr double mostCharge = 95;

// Size factors of the bubbles.
constexpr double barBubble = 1.8;
constexpr double dialBubble = 2;
constexpr double canBubble = 5;

constexpr double degreesAPercent = 3.6;
constexpr Vec2 confettiSize{40, 40};
constexpr int confettiFrames = 4;
constexpr Milliseconds confettiFadeTime = 1500ms;
constexpr Vec2 sparkSize{16, 64};

// What a frame does to a particle.
constexpr double sprayGravity = 5;
constexpr double trailSinking = 1;
constexpr double confettiFalling = 5;
constexpr double sparkDrag = 0.95;
constexpr double slowFade = 0.01;
constexpr double quickFade = 0.05;
/// How much faster a bubble is at the end of its bar than at the start.
constexpr double barAcceleration = 25;

// The opacity below which a particle ends.
constexpr double faintestSpray = 0.1;
constexpr double faintest = 0.05;

constexpr bool isBar(ParticleMode mode) {
  return mode == ParticleMode::horz || mode == ParticleMode::vert;
}

bool exists(const Ref<DisplayObject>& object) {
  return object && !object->isRemoved();
}

// Angle 0 leads straight up and 90 to the right, as y grows downwards. A negative speed.y turns
// the vertical part round.
void advance(Image& image, double angle, Vec2 speed) {
  image.x += std::sin(radians(angle)) * speed.x;
  image.y -= std::cos(radians(angle)) * speed.y;
}

/// A bar's bubbles never crawl, and once they are quick they dash.
double barSpeed(double speed) {
  return speed > 10 ? 15 : std::max(speed, 2.0);
}

}  // namespace

// The interval is read from options_, not from the moved-from parameter, so options_ must stay
// declared before interval_.
FizzParticles::FizzParticles(const Context& context, Options options)
    : context_(context),
      options_(std::move(options)),
      interval_(rulesOf(options_.mode).interval),
      scope_(context.scheduler) {
  if (isBar(options_.mode)) {
    if (!options_.refObject || !options_.areaObject) {
      // Without both objects there is no container. Switching creation off here keeps burst() from
      // ever reaching makeBarBubble(), which dereferences it.
      canCreate_ = false;
      return;
    }
    const Vec2 area = options_.areaObject->size();
    // An upright bar takes both measures from the whole bar; a horizontal one takes its length
    // from the whole bar but its height from the fill.
    span_ = {area.x, options_.mode == ParticleMode::vert ? area.y : options_.refObject->size().y};
    container_ = layer().add<Container>({span_, options_.position, options_.anchor});
  }
  if (isBar(options_.mode) || options_.mode == ParticleMode::spray) {
    // Empty params will do, as neither bars nor sprays read them when making a bubble. A bar's cap
    // of 25 stops its opening at index 25.
    for (int index = 1; index <= openingBursts; ++index) burst(index, {});
  }
}

FizzParticles::~FizzParticles() {
  // Gives this emitter's share of the budget back; otherwise its particles would count against the
  // limit of all the others for good.
  clear();
}

void FizzParticles::update(Milliseconds delta, const ParticleParams& params) {
  if (params.timer) {
    // With 28 of 30 seconds left, bursts are 140 ms apart and the base speed is 2; with 20 left,
    // 100 ms and 10.
    interval_ = *params.timer * 5ms;
    baseSpeed_ = params.timeLimit - *params.timer;
  }
  // A charge of 50 gives 100 ms. The lower bound of 1 avoids a division by zero and holds the wait
  // to 5 seconds.
  if (options_.mode == ParticleMode::circle) interval_ = 5000ms / std::max(params.percentage, 1.0);

  clock_ += delta;
  if (clock_ + timeTolerance >= interval_) {
    // Time beyond the interval is dropped, not carried over, so a long frame still makes a single
    // burst.
    clock_ = {};
    // Rain draws a new wait after each one; the 60 ms of its rules serve only for the first.
    if (options_.mode == ParticleMode::rain) interval_ = context_.random.between(60, 120) * 1ms;
    burst(std::nullopt, params);
  }

  // Images are only marked as removed here, so the vector keeps its shape during the walk. Going
  // from newest to oldest leaves the oldest in front in the modes that call toFront(). An image
  // that was removed elsewhere is not moved again.
  for (Particle& particle : particles_ | std::views::reverse) {
    if (!particle.image->isRemoved() && !move(particle, params)) particle.image->remove();
  }
  dropRemoved();
}

void FizzParticles::autoEmit() {
  // A second call during a run changes nothing.
  if (running_.isActive()) return;
  // Its clock starts with the run, so the first frame counts no time.
  running_ = scope_.everyFrame([this, isFirstFrame = true](const FrameEvent& frame) mutable {
    // Params keep their defaults here, so a dial would see a charge of 0 and emit nothing.
    update(std::exchange(isFirstFrame, false) ? Milliseconds{} : frame.delta);
    // The run ends once something was emitted and all of it has gone; until then it goes on, as
    // when the shared limit left it nothing yet.
    if (particles_.empty() && hasEmitted_) {
      // Together with the empty list this makes isSpent() true, which tells the owner that the
      // emitter can go.
      stopCreating();
      stopAutoEmit();
    }
  });
}

// Creation stays on, so an emitter that is still driven fills up again.
void FizzParticles::clear() {
  for (const Particle& particle : particles_) particle.image->remove();
  dropRemoved();
}

void FizzParticles::dropRemoved() {
  const auto isGone = [](const Particle& particle) { return particle.image->isRemoved(); };
  // Subtracts exactly as many as were erased, so repeated calls cannot lower the budget twice for
  // one particle.
  context_.particleBudget.live -= static_cast<int>(std::erase_if(particles_, isGone));
}

Group& FizzParticles::layer() const {
  // Spray and trail take their places from the can by localToContent(), so they go to the root
  // whatever group was given.
  const bool followsCan =
      options_.mode == ParticleMode::spray || options_.mode == ParticleMode::trail;
  return options_.group && !followsCan ? *options_.group : context_.stage.root();
}

void FizzParticles::burst(std::optional<int> openingIndex, const ParticleParams& params) {
  const ModeRules rules = rulesOf(options_.mode);
  ParticleBudget& budget = context_.particleBudget;
  // Both limits are tested before the burst and not within it: a trail with 79 alive can grow to
  // 84.
  if (!canCreate_ || liveCount() >= rules.cap || budget.live >= ParticleBudget::limit) return;
  for (int made = 0; made < rules.burstSize; ++made) {
    auto particle = makeParticle(openingIndex, params);
    if (!particle) return;
    // The entry and its count belong together, as dropRemoved() takes one off the budget for each
    // entry it erases.
    particles_.push_back(std::move(*particle));
    ++budget.live;
    hasEmitted_ = true;
  }
}

std::optional<FizzParticles::Particle> FizzParticles::makeParticle(std::optional<int> openingIndex,
                                                                   const ParticleParams& params) {
  Random& random = context_.random;
  switch (options_.mode) {
    case ParticleMode::horz:
    case ParticleMode::vert: return makeBarBubble(openingIndex);
    case ParticleMode::circle:
      if (params.percentage < leastCharge || params.percentage > mostCharge) break;
      // The angle keeps inside the charged part: at 50 percent it is drawn from 5 to 47 percent,
      // or 18 to 169.2 degrees. At the least charge of 8 the range is just 5 to 5, so a smaller
      // leastCharge would put its ends the wrong way round.
      return Particle{
          .image = addBubble(layer(), dialBubble, options_.position),
          .angle = random.between(5, static_cast<int>(params.percentage) - 3) * degreesAPercent};
    case ParticleMode::spray:
      if (!exists(options_.refObject)) break;
      return makeSprayBubble(openingIndex);
    case ParticleMode::trail: {
      if (!exists(options_.refObject)) break;
      const Vec2 scatter{random.between(-50, 50), random.between(-50, 50)};
      return Particle{
          addBubble(layer(), canBubble, options_.refObject->localToContent() + scatter)};
    }
    case ParticleMode::rain: return makeConfetti();
    case ParticleMode::firework: return makeSpark();
  }
  return std::nullopt;
}

FizzParticles::Particle FizzParticles::makeBarBubble(std::optional<int> openingIndex) {
  Random& random = context_.random;
  const bool isUpright = options_.mode == ParticleMode::vert;
  const double length = isUpright ? span_.y : span_.x;
  const double breadth = isUpright ? span_.x : span_.y;
  // An opening bubble stands at its share of the length: index 10 on 500 units gives -10 + 100 =
  // 90. Later ones start between -10 and 15.
  const double along =
      -10 + (openingIndex ? length / openingBursts * *openingIndex : random.fraction() * 25);
  // Runs from -0.45 to 0.675 of the breadth, so -18 to 27 for a breadth of 40.
  const double across = (random.fraction() * 1.125 - 0.45) * breadth;

  // Bubbles are measured from the container's anchor, where the bar begins.
  const Vec2 origin{(options_.anchor.x - 0.5) * span_.x, (options_.anchor.y - 0.5) * span_.y};
  const Vec2 place = isUpright ? Vec2{across, along} : Vec2{along, across};
  // The multiplier of 1 to 1.25 draws bubbles apart that started together.
  Particle bubble{.image = addBubble(*container_, barBubble, origin + place),
                  .barStart = origin,
                  .speedMultiplier = 1 + random.fraction() * 0.25};
  bubble.image->alpha = 0.5;
  return bubble;
}

FizzParticles::Particle FizzParticles::makeSprayBubble(std::optional<int> openingIndex) {
  Random& random = context_.random;
  const DisplayObject& can = *options_.refObject;
  Vec2 start = can.localToContent({0, -can.size().y / 4});
  if (openingIndex) start.x = options_.position.x;
  // After the opening, the number alive stands in for the index, so the fan is still swept. Index
  // 0 aims at -75 degrees and 49 at 57.3, each give or take 30.
  const int index = openingIndex.value_or(liveCount() % openingBursts);

  Particle bubble{.image = addBubble(layer(), canBubble, start),
                  .angle = -75 + 2.7 * index + random.between(-30, 30),
                  .speed = {random.between(10, 20), random.between(50, 100)}};
  // The opacity also sets the lifetime: from 0.6 it takes about 50 steps of 0.01 to reach the
  // limit of 0.1.
  bubble.image->alpha = random.fraction();
  return bubble;
}

FizzParticles::Particle FizzParticles::makeConfetti() {
  Random& random = context_.random;
  const auto sheet = context_.stage.loadSheet("images/confetti.png");
  const Vec2 scatter{random.between(-75, 75), random.between(-50, 50)};
  const auto piece = layer().add<Image>({.frame = sheet->frame(random.between(1, confettiFrames)),
                                         .size = confettiSize,
                                         .position = options_.position + scatter});
  piece->rotation = random.between(-360, 360);
  // This transition is what ends a piece: move() does not fade confetti itself, but sees the
  // opacity drop below the limit.
  scope_.transition(piece, {.alpha = 0, .time = confettiFadeTime, .easing = easing::inExpo});
  return {.image = piece, .rotationSpeed = static_cast<double>(random.between(-5, 5))};
}

FizzParticles::Particle FizzParticles::makeSpark() {
  Random& random = context_.random;
  const auto spark =
      layer().add<Image>({.file = "images/firework.png",
                          .size = sparkSize,
                          .position = options_.position,
                          .color = {random.fraction(), random.fraction(), random.fraction()}});
  spark->rotation = random.between(0, 360);
  const int speed = random.between(8, 12);
  // The half turn sends the spark away from where the top of its image points.
  return {.image = spark, .angle = spark->rotation + 180, .speed = {speed, speed}};
}

Ref<Image> FizzParticles::addBubble(Group& parent, double sizeFactor, Vec2 position) {
  // Gives 27 to 37 units on a bar, 30 to 40 on a dial and 75 to 85 at a can.
  const double width = sizeFactor * 15 + context_.random.fraction() * 10;
  auto bubble = parent.add<Image>(
      {.file = "images/bubbles_b.png", .size = Vec2{width, width * 1.27}, .position = position});
  bubble->rotation = context_.random.between(0, 360);
  return bubble;
}

// Cases that break share the last two lines; bars, dial and spray return their own verdict. False
// makes update() remove the image.
bool FizzParticles::move(Particle& particle, const ParticleParams& params) const {
  Image& image = *particle.image;
  switch (options_.mode) {
    case ParticleMode::horz:
    case ParticleMode::vert: return moveAlongBar(particle, params);
    case ParticleMode::circle: return moveOutOfDial(particle, params);
    case ParticleMode::spray:
      advance(image, particle.angle, particle.speed);
      // A bubble that starts with 60 loses its vertical speed after 12 steps, then the negative
      // value turns its course round.
      particle.speed.y -= sprayGravity;
      image.alpha -= slowFade;
      return image.alpha >= faintestSpray;
    case ParticleMode::trail:
      image.y += trailSinking;
      image.alpha -= quickFade;
      break;
    case ParticleMode::rain:
      image.y += confettiFalling;
      image.rotation += particle.rotationSpeed;
      break;
    case ParticleMode::firework:
      advance(image, particle.angle, particle.speed);
      // The steps shrink as 10, 9.5, 9.025 and so on, so a spark of speed 10 stays within 200
      // units.
      particle.speed = particle.speed * sparkDrag;
      image.alpha -= slowFade;
      break;
  }
  image.toFront();
  return image.alpha >= faintest;
}

bool FizzParticles::moveAlongBar(Particle& particle, const ParticleParams& params) const {
  Image& image = *particle.image;
  // Measured anew each step, so bubbles end early when the fill shrinks. The constructor's check
  // guarantees the object, as no bar bubble exists without it.
  const Vec2 filled = options_.refObject->contentBounds().size();
  const auto speedAt = [&](double place, double length) {
    const double share = length > 0 ? place / length : 0;
    // With base speed 2 and multiplier 1, a bubble a fifth along the bar gets 2 + 5 = 7. A fixed
    // speed replaces all of this but still goes through barSpeed().
    return params.fixedSpeed.value_or((baseSpeed_ + share * barAcceleration) *
                                      particle.speedMultiplier);
  };
  if (options_.mode == ParticleMode::horz) {
    image.x += barSpeed(speedAt(image.x - particle.barStart.x, span_.x));
    // With the start at -150, 200 units filled and a bubble 30 wide, the end is -150 + 200 - 15 =
    // 35. A fill narrower than the bubble ends it at once.
    const double end = particle.barStart.x + filled.x + params.maxXOffset - image.width / 2;
    return image.x < end && filled.x >= image.width;
  }
  image.y -= barSpeed(-speedAt(image.y - particle.barStart.y, span_.y));
  // The end lies above the start, so the comparison is reversed: start 100, fill 80 and height 40
  // give 100 - 80 + 20 = 40.
  const double end = particle.barStart.y - filled.y - params.maxYOffset + image.height / 2;
  return image.y > end && filled.y >= image.height;
}

bool FizzParticles::moveOutOfDial(Particle& particle, const ParticleParams& params) const {
  Image& image = *particle.image;
  // A charge of 10 gives 1, 50 gives 2 and 95 gives 3.8.
  const double speed = std::clamp(params.percentage / 25, 1.0, 4.0);
  advance(image, particle.angle, {speed, speed});

  const Vec2 way = image.position() - options_.position;
  const double distanceSquared = way.x * way.x + way.y * way.y;
  if (distanceSquared >= params.maxRadius) return false;
  if (distanceSquared >= params.fadeRad) {
    // Getting here means fadeRad <= distance < maxRadius, so the divisor is positive. With limits
    // of 6400 and 10000, a bubble 90 units out has 1900 / 3600, about 0.53.
    image.alpha = (params.maxRadius - distanceSquared) / (params.maxRadius - params.fadeRad);
  }
  image.toFront();
  return true;
}

}  // namespace vantoro
