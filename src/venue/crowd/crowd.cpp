/*
 * Seats people, places the staff and moves both each frame. Placing a person picks a look, then
 * builds a group with the body and, where the sheet has one, a second picture for the blink. The
 * map of seated people also supplies the neighbours for later choices, so the order of seating
 * affects who appears. Animation advances the shared breathing once, before people and staff read
 * it.
 */
#include "venue/crowd/crowd.hpp"

#include <fmt/format.h>

#include "platform/json/json.hpp"
#include "player/progress.hpp"
#include "seating/seatingPlan.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "shared/widgets/view.hpp"
#include "venue/base/venueSheet.hpp"

namespace vantoro {
namespace {

constexpr double personScale = 0.2 * venueArtScale;
/// The point of a person's picture that lies on the seat's point.
constexpr Vec2 seatAnchor{0.5, 0.92};
constexpr double pictureEditionLift = 50;
constexpr int usualKindCount = 17;
constexpr const char* sceneryCopyFile = "sceneCharData.json";

std::string bodyFrame(int kind) {
  return fmt::format("people{}a", kind);
}

// Frames must be numbered from 1 without a gap: with 1, 2 and 4 present the count is 2. A sheet
// without the first gives 17.
int countKinds(const ImageSheet& sheet) {
  int count = 0;
  while (count < maxKinds && sheet.has(bodyFrame(count + 1))) ++count;
  return count > 0 ? count : usualKindCount;
}

}  // namespace

Crowd::Crowd(const Context& context, const UnlockRecord& unlocks)
    : context_(context),
      unlocks_(unlocks),
      sheet_(context.stage.loadSheet(venueSheetFile)),
      kindCount_(countKinds(*sheet_)),
      breathing_(context.random, context.unique.quizName, personScale * context.config.seatScale) {}

PersonLook Crowd::lookOf(const SeatRecord& seat) const {
  if (std::ranges::count(unlocks_.pembleSeats, seat.number) > 0) {
    const bool isFestive =
        isFestiveSeason(context_.clock.offsetDate()) && !context_.unique.is(EditionKey::fenwarra);
    return {.kind = isFestive ? festiveMascotKind : mascotKind};
  }

  std::vector<int> neighbours;
  for (const auto& [number, other] : seatPeople_) {
    const bool isInLine = other.seat->row == seat.row || other.seat->col == seat.col;
    if (isInLine && other.seat->blockNumber == seat.blockNumber) {
      neighbours.push_back(other.look.kind);
    }
  }
  return choosePerson(seat, neighbours, kindCount_, !context_.config.isDebug);
}

int Crowd::placePerson(const SeatRecord& seat, Group& row) {
  // The old occupant must go first. It would otherwise count as a neighbour of its own seat, and
  // `emplace` would keep it, as it does not replace an existing key.
  removePerson(seat.number);
  const PersonLook look = lookOf(seat);

  Vec2 offset = getScaleOffsets(context_.unique.quizName, look.kind).offset;
  // The group's own negative `xScale` does not flip its position, so the offset is mirrored by
  // hand: {-20, 20} becomes {20, 20}.
  if (look.isMirrored) offset.x = -offset.x;
  if (context_.unique.is(EditionKey::fenwarra)) offset.y -= pictureEditionLift;

  Person person{.seat = &seat,
                .look = look,
                .blink = Blink(context_.random),
                .group = row.add<Group>({.position = seat.point + offset,
                                         .name = fmt::format("person{}", seat.number)})};
  person.group->add<Image>({.frame = sheet_->frame(bodyFrame(look.kind)), .anchor = seatAnchor});
  if (const auto blinkFrame = fmt::format("people{}b", look.kind); sheet_->has(blinkFrame)) {
    person.eyes =
        person.group->add<Image>({.frame = sheet_->frame(blinkFrame), .anchor = seatAnchor});
    person.eyes->isVisible = false;
  }
  // Gives the new figure its scale at once, without waiting for the next frame.
  breathe(person);
  seatPeople_.emplace(seat.number, std::move(person));
  return look.kind;
}

Ref<Group> Crowd::person(int seatNumber) const {
  const auto found = seatPeople_.find(seatNumber);
  return found == seatPeople_.end() ? nullptr : found->second.group.ref();
}

void Crowd::placeScenery(Group& parent) {
  const Json list = context_.jsonHandler.loadFile(sceneryFile);
  context_.jsonHandler.saveData(list, sceneryCopyFile);
  // A figure falls back on kind 1, so none may be made for a theme without kinds.
  if (context_.images.sceneryCharacters.empty()) return;

  for (const SceneryPlacement& placement : readScenery(list)) {
    // A deque that grows at its end leaves its elements in place, which matters because a figure's
    // touch handlers keep its `this`.
    scenery_.emplace_back(context_, parent, placement);
  }
}

void Crowd::animate(Milliseconds delta) {
  breathing_.step();
  for (auto& [number, person] : seatPeople_) {
    breathe(person);
    if (person.eyes) person.eyes->isVisible = person.blink.advance(delta, context_.random);
  }
  for (SceneryCharacter& figure : scenery_) figure.animate(breathing_, delta);
}

void Crowd::breathe(const Person& person) const {
  const Vec2 scale = breathing_.scaleOf(person.look.kind);
  person.group->xScale = person.look.isMirrored ? -scale.x : scale.x;
  person.group->yScale = scale.y;
}

}  // namespace vantoro
