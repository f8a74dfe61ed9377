/*
 * Builds the chairs and number labels once, then redraws what changes on them. refresh() is the
 * centre: it takes the state from SeatStatus, turns it into a look, and sets label, badges and
 * lock clock to match. A one-second timer sends each seat with a clock through refresh() again,
 * which is how a lock that runs out is noticed without any touch. Clocks in flight move to a list
 * of their own until their image is gone. Tint, challenge colour and fading act on the chair alone
 * and are independent of refresh().
 */
#include "venue/seats/seatViews.hpp"

#include <fmt/format.h>

#include "ads/advertRequest.hpp"
#include "platform/core/random.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/view.hpp"
#include "venue/base/venueSheet.hpp"
#include "venue/rules/blockUnlocks.hpp"
#include "venue/seats/blockLabels.hpp"
#include "venue/seats/seatStatus.hpp"

namespace vantoro {
namespace {

constexpr double chairScale = 0.17 * venueArtScale;
constexpr double pictureEditionChairScale = 0.7;
constexpr double seatFadeOutAlpha = 0.3;
constexpr Milliseconds chairFadeTime = 1s;
constexpr Milliseconds chairFadeInDelay = 250ms;

constexpr double labelScale = 0.16 * venueArtScale;
constexpr double labelLift = 33;
constexpr double plainLabelFontSize = 70;

constexpr double wrongMarkSide = 32;
constexpr Vec2 wrongBadgeOffset{-3, -80};
constexpr Vec2 pictureEditionWrongBadgeOffset{-3, -40};

constexpr Vec2 askBadgeSize{76, 176};
constexpr Vec2 askBadgeOffset{0, -32};
constexpr Vec2 askCodeOffset{0, 12};
constexpr double shortCodeFontSize = 56;
constexpr double longCodeFontSize = 32;

}  // namespace

// chairSize_ is computed by calling chairFrame(), which reads context_, and it also uses
// isPictureEdition_. Both members must therefore stay declared before it.
SeatViews::SeatViews(const Context& context, AdvertRequest& adverts, const SeatingPlan& plan,
                     SeatStatus& status, const BlockUnlocks& unlocks, BlockLabels& labels,
                     Ref<Group> seatLayer)
    : context_(context),
      adverts_(adverts),
      plan_(plan),
      status_(status),
      unlocks_(unlocks),
      labels_(labels),
      seatLayer_(std::move(seatLayer)),
      isPictureEdition_(context.unique.is(EditionKey::fenwarra)),
      chairSize_(chairFrame({}).size() * chairScale * context.config.seatScale *
                 (isPictureEdition_ ? pictureEditionChairScale : 1)),
      scope_(context.scheduler) {
  scope_.every(1s, [this] { checkLocks(); });
}

// Rows and seats are appended without a number but looked up by overallRowNumber and seat.number.
// Blocks, rows and seats must therefore arrive in ascending order, or a lookup would give another
// seat's view.
void SeatViews::buildBlockSeats(int block) {
  for (const SeatRecord& seat : plan_.seatsOfBlock(block)) {
    if (!rowGroups_.has(seat.overallRowNumber)) {
      rowGroups_.append(
          seatLayer_->add<Group>({.name = fmt::format("{}-{}", seat.blockNumber, seat.row)}));
    }
    // The chair comes first because its rotation, random in the picture edition, is kept as the
    // angle to return to after a challenge.
    const Ref<Image> chair = addChair(seat);
    seats_.append({.chair = chair, .restingRotation = chair->rotation, .label = addLabel(seat)});
  }
}

// Scales the drawn part of the chair picture to the chair's size and unites it over the block's
// seats. With a chair 100 wide and a region from 0.1 to 0.9, the chair reaches from -40 to 40, so
// a seat at x 300 covers 260 to 340.
Bounds SeatViews::drawnBlock(int block) const {
  const Bounds box = Bounds::around({}, chairSize_);
  const TextureRegion* region = chairFrame({}).region();
  // Without a region the whole picture counts as drawn.
  const Bounds drawn = region ? region->target : Bounds{0, 0, 1, 1};
  const Bounds chair{box.xMin + drawn.xMin * box.width(), box.yMin + drawn.yMin * box.height(),
                     box.xMin + drawn.xMax * box.width(), box.yMin + drawn.yMax * box.height()};

  std::optional<Bounds> seats;
  for (const SeatRecord& seat : plan_.seatsOfBlock(block)) {
    const Bounds around{seat.point.x + chair.xMin, seat.point.y + chair.yMin,
                        seat.point.x + chair.xMax, seat.point.y + chair.yMax};
    seats = seats ? seats->unitedWith(around) : around;
  }
  // A block without seats gives an empty box at its centre, so callers still get a usable
  // position.
  return seats.value_or(Bounds::around(plan_.block(block).center(), {}));
}

SheetFrame SeatViews::chairFrame(std::optional<ChallengeKind> kind) const {
  const Theme& theme = context_.images;
  return context_.stage.loadSheet(venueSheetFile)
      ->frame("chair_" + (kind ? theme.challengeColor(*kind).name : theme.chairColor));
}

Ref<Image> SeatViews::addChair(const SeatRecord& seat) {
  auto chair = rowGroup(seat).add<Image>(
      {.frame = chairFrame({}), .size = chairSize_, .position = seat.point});
  chair->name = fmt::format("seat{}", seat.number);
  // Puts the chair behind whatever its row group already holds.
  chair->toBack();
  chair->alpha = unlocks_.isPlayable(seat.blockNumber) ? 1 : seatFadeOutAlpha;
  if (seat.row % 2 == 1) chair->setFilter(HueFilter{context_.config.seatHueShift});
  if (isPictureEdition_) {
    chair->y += context_.random.between(-9, 10);
    chair->rotation = context_.random.between(-9, 10);
  }
  return chair;
}

// Uses the number's picture from the main sheet if there is one, and otherwise writes it as
// shadowed text with at least two digits, so 7 becomes 07.
Ref<DisplayObject> SeatViews::addLabel(const SeatRecord& seat) {
  Group& layer = labels_.seatText(seat.blockNumber);
  const std::string number = std::to_string(seat.sectionNumber);
  Ref<DisplayObject> label;
  if (context_.mainSheet.has(number)) {
    const SheetFrame frame = context_.mainSheet.frame(number);
    label = layer.add<Image>({.frame = frame,
                              .size = frame.size() * labelScale,
                              .position = seat.point - Vec2(0, isPictureEdition_ ? 0 : labelLift)});
  } else {
    label = newShadowText(layer, {.text = fmt::format("{:02}", seat.sectionNumber),
                                  .font = context_.images.fontsRaw.OSSemiBold,
                                  .fontSize = plainLabelFontSize,
                                  .position = seat.point + Vec2(5, 5),
                                  .xOffset = -5,
                                  .yOffset = -5});
  }
  label->name = fmt::format("label{}", seat.number);
  return label;
}

Ref<Image> SeatViews::addWrongBadge(const SeatRecord& seat, int wrongCount) {
  auto badge =
      labels_.seatText(seat.blockNumber)
          .add<Image>({.frame = context_.mainSheet.frame(fmt::format("wrong{}", wrongCount)),
                       .size = Vec2(wrongCount, 1) * wrongMarkSide,
                       .position = seat.point + (isPictureEdition_ ? pictureEditionWrongBadgeOffset
                                                                   : wrongBadgeOffset)});
  badge->name = fmt::format("wrongBadge{}", seat.number);
  return badge;
}

Ref<Group> SeatViews::addAskBadge(const SeatRecord& seat, const std::string& code) {
  auto badge = rowGroup(seat).add<Group>(
      {.position = seat.point + askBadgeOffset, .name = fmt::format("askBadge{}", seat.number)});
  badge->add<Image>({.frame = context_.mainSheet.frame("UI_AskFriend_Seat"), .size = askBadgeSize});
  badge->add<Text>({.text = code,
                    .font = context_.images.fontsRaw.OSBold,
                    .fontSize = code.size() > 1 ? longCodeFontSize : shortCodeFontSize,
                    .position = askCodeOffset,
                    .color = Color::black()});
  return badge;
}

// Safe to repeat: both badges are set again on each call, to a new one or to null, so none stays
// from an earlier look.
SeatState SeatViews::refresh(const SeatRecord& seat, EndedLock ended) {
  const SeatState state = status_.stateOf(seat);
  const SeatLook look = seatLook(state);
  Seat& view = seats_[seat.number];

  view.label->isVisible = look == SeatLook::untried || look == SeatLook::triedWrong;
  view.wrongBadge =
      look == SeatLook::triedWrong ? addWrongBadge(seat, state.marks.count(Mark::wrong)) : nullptr;
  // The dereference relies on seatLook() giving asked only when state.isAsked is set, which
  // stateOf() takes from the same askCode() lookup.
  view.askBadge = look == SeatLook::asked ? addAskBadge(seat, *status_.askCode(seat)) : nullptr;
  showLock(seat, state, ended);
  return state;
}

// A locked seat gets a clock or has its clock updated. Once the lock is over, the clock vanishes
// quietly if the seat is asked, is answered right or the caller wants no flight; otherwise it
// flies away.
void SeatViews::showLock(const SeatRecord& seat, const SeatState& state, EndedLock ended) {
  const auto clock = lockClocks_.find(seat.number);
  if (clock == lockClocks_.end()) {
    if (!state.isLockedOut()) return;
    lockClocks_[seat.number] =
        std::make_unique<LockClock>(context_, rowGroup(seat), seat.point, state.lockTimeLeft);
  } else if (state.isLockedOut()) {
    clock->second->show(state.lockTimeLeft);
  } else if (state.isAsked || state.marks.isRight() || ended == EndedLock::clockGoes) {
    lockClocks_.erase(clock);
  } else {
    if (adverts_.takeUnlockSound(seat.number)) context_.sound.play(Sfx::correct);
    // The pointer moves to the flying list before its map entry is erased. The clock has to
    // outlive the call, because the end of its flight calls back into it.
    flyingClocks_.emplace_back(std::move(clock->second))->flyAway();
    lockClocks_.erase(clock);
  }
}

void SeatViews::checkLocks() {
  // Finished clocks are dropped here, on a later tick, and not from their own completion callback,
  // which would destroy the object while it is still running.
  flyingClocks_.remove_if([](const auto& clock) { return clock->isGone(); });
  for (auto next = lockClocks_.begin(); next != lockClocks_.end();) {
    // The iterator moves on before refresh() runs. Erasing from a std::map invalidates only the
    // erased entry's iterator, so the loop can go on.
    refresh(plan_.seat((next++)->first));  // May take this entry off the list.
  }
}

void SeatViews::setHasQuestion(int seatNumber, bool hasQuestion) {
  chair(seatNumber)->color = hasQuestion ? Color::white() : Color::black(0.5);
}

void SeatViews::setChallenge(int seatNumber, std::optional<ChallengeKind> kind) {
  Seat* seat = seats_.find(seatNumber);
  // Stores the new kind and compares the old one with it. An unchanged kind stops here, so
  // repeated calls don't give a challenge chair a new random tilt.
  if (seat == nullptr || std::exchange(seat->challenge, kind) == kind) return;
  seat->chair->setFrame(chairFrame(kind));
  // In the picture edition a challenge's chair is set down a little askew, each its own way.
  if (isPictureEdition_) {
    seat->chair->rotation = kind ? context_.random.between(-4, 5) : seat->restingRotation;
  }
}

void SeatViews::fadeByUnlockState() {
  for (const int number : seats_.numbers()) {
    const Ref<Image>& image = chair(number);
    const int block = plan_.seat(number).blockNumber;
    const bool isOpen = unlocks_.isPlayable(block) || unlocks_.isUnlocked(block);
    const double alpha = isOpen ? 1 : seatFadeOutAlpha;
    // A chair already at its target is left alone. One caught in mid-fade, say at 0.6, first loses
    // its old transition so that two don't pull at the same alpha.
    if (image->alpha == alpha) continue;

    image->cancelTransitions();
    scope_.transition(
        image, {.alpha = alpha, .time = chairFadeTime, .delay = isOpen ? chairFadeInDelay : 0ms});
  }
}

void SeatViews::showAllChairs() {
  for (const Seat& seat : seats_) {
    // A fade still running would overwrite the alpha set on the next line.
    seat.chair->cancelTransitions();
    seat.chair->alpha = 1;
  }
}

}  // namespace vantoro
