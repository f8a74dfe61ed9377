/*
 * Celebrates a newly seated person and a win. welcome fades the person in with a rain of particles
 * and then sends a ticket flying to the counter in the header, which goes up when the ticket
 * lands. On a scene reload the counter goes up at once, without the show. Fireworks run on their
 * own repeating timer, and both effects create their particles through emit, which keeps the
 * emitters in emitters_ until they are spent.
 */
#include "venue/effects/celebrations.hpp"

#include "overlay/topbar/headerItems.hpp"
#include "platform/core/random.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/venueState.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds personFadeTime = 1s;
constexpr Milliseconds rainTime = 3s;
constexpr Milliseconds cheerGap = 2500ms;

constexpr Vec2 ticketSize{195, 150};
constexpr double ticketSpin = 720;
constexpr double ticketEndScale = 0.8;
constexpr Milliseconds ticketFadeTime = 200ms;
/// A landed ticket stays this long, unseen, and no other flies meanwhile.
constexpr Milliseconds ticketLingerTime = 500ms;

constexpr int openingFireworks = 5;
constexpr Milliseconds fireworkTime = 2s;
constexpr double fireworkScale = 2.5;

}  // namespace

Celebrations::Celebrations(const Context& context, HeaderItems& headerItems, Ref<Group> groupGame)
    : context_(context),
      headerItems_(headerItems),
      groupGame_(std::move(groupGame)),
      scope_(context.scheduler) {}

void Celebrations::welcome(const Ref<Group>& person) {
  Tween fadeIn{.alpha = 1, .time = personFadeTime};
  if (context_.venue.build.serverSceneReload) {
    headerItems_.increaseKez();
  } else {
    celebrateSeat(*person);
    // The ticket starts only when the fade has ended, from the place of the person who is then
    // fully visible.
    fadeIn.onComplete = [this, seated = person.get()] { flyTicket(*seated); };
  }
  person->alpha = 0;
  scope_.transition(person, std::move(fadeIn));
}

void Celebrations::celebrateSeat(const Group& person) {
  // The rain starts half the person's scaled height above its position: 50 units up for a height
  // of 200 at a scale of 0.5.
  emit(ParticleMode::rain, groupGame_,
       person.position() - Vec2(0, person.size().y * person.yScale / 2), rainTime);
  if (context_.unique.is(EditionKey::fenwarra) && !cheerGate_.isActive()) cheer();
}

// After the first cheer, the next is found by stepping on from the last by 1 to count - 1 places,
// round the end. With 4 cheers and the last at 3, a step of 2 gives (3 + 2) % 4 = 1. No such step
// leads back to the start. A single cheer simply repeats.
void Celebrations::cheer() {
  const auto& cheers = context_.sound.variants(Sfx::cheers);
  const int count = static_cast<int>(cheers.size());
  if (count == 0) return;

  // Never the same cheer twice running.
  lastCheer_ = lastCheer_ && count > 1
                   ? (*lastCheer_ + context_.random.between(1, count - 1)) % count
                   : context_.random.between(0, count - 1);
  context_.sound.play(cheers[*lastCheer_]);
  // The task does nothing when it ends. It serves as a clock: while it is active, celebrateSeat
  // starts no other cheer.
  cheerGate_ = scope_.after(cheerGap, [] {});
}

void Celebrations::flyTicket(const Group& person) {
  if (ticket_) return;
  // Without a counter to fly to, the number goes up directly and no ticket is made.
  const Ref<DisplayObject> counter = headerItems_.ticket();
  if (!counter) {
    headerItems_.increaseKez();
    return;
  }

  context_.sound.play(Sfx::kezFly);
  // The ticket hangs from the stage's root, not from the person's group, so its start and target
  // are both converted to content coordinates. It takes the venue's scale below to match the size
  // of what it leaves.
  ticket_ = context_.stage.root().add<Image>({.frame = context_.mainSheet.frame("UI_Blind_KeZ"),
                                              .size = ticketSize,
                                              .position = person.localToContent()});
  ticket_->name = "flyingTicket";
  ticket_->setScale(groupGame_->xScale);

  const Milliseconds time = context_.config.isVideoBuild ? 1s : 2s;
  const Vec2 target = counter->localToContent();
  const auto arrive = [this] {
    headerItems_.increaseKez();
    context_.sound.play(Sfx::kezStop);
    ticketRemoval_ = scope_.after(ticketLingerTime, [this] { ticket_.reset(); });
  };
  scope_.transition(ticket_, {.scale = ticketEndScale, .time = time, .easing = easing::inCubic});
  // The fade fills the last 200 ms of the flight, starting at 1.8 s of 2 s, so the ticket vanishes
  // as it arrives. It must end with the move, which is the transition that calls `arrive`.
  scope_.transition(ticket_, {.alpha = 0,
                              .time = ticketFadeTime,
                              .delay = time - ticketFadeTime,
                              .easing = easing::inCubic});
  scope_.transition(ticket_, {.x = target.x,
                              .y = target.y,
                              .rotation = ticketSpin,
                              .time = time,
                              .easing = easing::outCubic,
                              .onComplete = arrive});
}

void Celebrations::dismissTicket() {
  if (!ticket_) return;
  headerItems_.increaseKez();
  ticketRemoval_.cancel();
  ticket_->cancelTransitions();
  scope_.transition(ticket_,
                    {.alpha = 0, .time = 250ms, .onComplete = [this] { ticket_.reset(); }});
}

void Celebrations::startWinFireworks() {
  sky_ = context_.stage.root().add<Group>({.name = "fireworks"});
  sky_->setScale(fireworkScale);
  for (int count = 0; count < openingFireworks; ++count) launchFirework();
  // Ends an earlier series, so that two don't launch side by side. The new interval is drawn once,
  // between 800 and 1200 ms, and then stays the same for the whole series.
  fireworks_.cancel();
  fireworks_ = scope_.every(1ms * context_.random.between(800, 1200), [this] { launchFirework(); });
}

void Celebrations::launchFirework() {
  const VisibleArea& screen = context_.screen;
  const Vec2 point{screen.minVisX + screen.W * context_.random.fraction(),
                   screen.minVisY + screen.H * context_.random.fraction()};
  // The point is chosen in screen coordinates, and the group is scaled by 2.5. Without the
  // conversion the firework would burst away from the chosen point.
  emit(ParticleMode::firework, sky_.ref(), sky_->contentToLocal(point), fireworkTime);
}

void Celebrations::emit(ParticleMode mode, const Ref<Group>& group, Vec2 point, Milliseconds time) {
  // Spent emitters are cleared out only here, when the next one is about to be made.
  emitters_.remove_if([](const FizzParticles& emitter) { return emitter.isSpent(); });
  const auto emitter =
      emitters_.emplace(emitters_.end(), context_,
                        FizzParticles::Options{.mode = mode, .group = group, .position = point});
  emitter->autoEmit();
  // The timer holds a list iterator, which stays valid while other emitters come and go. Its own
  // emitter must not be spent, and so removed, before the timer has run.
  scope_.after(time, [emitter] { emitter->stopCreating(); });
}

}  // namespace vantoro
