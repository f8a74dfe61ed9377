/*
 * Shows pictures over the seats of a block whose questions the player has tried, one block at a
 * time. Signs from the map are made by addSigns and faded in by activate once enough seats are
 * filled; a tap on one goes to toggle, which closes the open gallery and may open another. open
 * lays a picture over each chair and records it in covers_, and flip fades those pictures against
 * the seat labels and persons. noteQuestion and noteEntry decide whether the gallery outlives the
 * next entry.
 */
#include "venue/seats/gallery.hpp"

#include <fmt/format.h>

#include <set>

#include "platform/core/random.hpp"
#include "platform/display/tiledMap.hpp"
#include "player/player.hpp"
#include "questions/bank/questionRecord.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/view.hpp"
#include "venue/crowd/crowd.hpp"
#include "venue/seats/blockLabels.hpp"
#include "venue/seats/seatViews.hpp"

namespace vantoro {
namespace {

constexpr Vec2 signSize{256, 256};
constexpr int activationSeats = 4;
constexpr int tvActivationSeats = 10;
constexpr Milliseconds signFadeTime = 1s;

constexpr Vec2 handSize{186.5, 79.5};
constexpr Milliseconds handBobTime = 750ms;

constexpr Milliseconds flipTime = 500ms;
constexpr Milliseconds flipStagger = 50ms;

}  // namespace

Gallery::Gallery(const Context& context, Player& player, const QuestionList& questions,
                 const SeatViews& seats, BlockLabels& labels, const Crowd& crowd)
    : context_(context),
      player_(player),
      questions_(questions),
      seats_(seats),
      labels_(labels),
      crowd_(crowd),
      scope_(context.scheduler) {}

bool Gallery::hasEnoughSeats(int seatsFilled) const {
  return seatsFilled >= (context_.screen.isTV ? tvActivationSeats : activationSeats);
}

void Gallery::addSigns(const TiledMap& map, Group& parent) {
  if (!context_.unique.hasGallery) return;

  // A sign's block is its place in this list, so the map's objects have to come in block order.
  for (const TiledMap::Object& object : map.objects("GallerySigns")) {
    const auto& sign = signs_.emplace_back(
        parent.add<Image>({.file = "images/Sign_cat_02_256x256.png",
                           .size = signSize,
                           .position = object.position + Vec2(signSize.x, -signSize.y) / 2}));
    sign->alpha = player_.progress().counters.hasActivatedGallery &&
                          hasEnoughSeats(player_.progress().scores.seatsFilled)
                      ? 1
                      : 0;
    // The size is read after the sign was added, so the first sign opens block 1.
    sign->onTap([this, block = static_cast<int>(signs_.size())](const TapEvent&) {
      toggle(block);
      return true;
    });
  }
}

void Gallery::activate(int seatsFilled) {
  // Without a gallery addSigns makes no signs, and signs_.front() below relies on this return.
  if (signs_.empty() || !hasEnoughSeats(seatsFilled)) return;
  for (const auto& sign : signs_) {
    // Signs already showing, even partly, are left to themselves.
    if (sign->alpha > 0) continue;
    scope_.transition(sign, {.alpha = 1, .time = signFadeTime, .easing = easing::inQuad});
  }
  if (player_.activatedGallery() || galleryHand_) return;

  const Image& first = *signs_.front();
  // Stands 0.6 * 186.5 = 111.9 above the sign's centre. The hand is turned by a quarter, so its
  // width is what counts up and down.
  galleryHand_ = first.parent()->add<Image>({.frame = context_.mainSheet.frame("armpoint"),
                                             .size = handSize,
                                             .position = {first.x, first.y - 0.6 * handSize.x}});
  galleryHand_->rotation = -90;
  bobHand(galleryHand_->y);
}

// Each completion starts the next half, 93.25 up and then back, 750 ms each. The resting height is
// passed along so that the hand returns to the same place in each round.
void Gallery::bobHand(double restY) {
  const auto comeBack = [this, restY] {
    scope_.transition(galleryHand_, {.y = restY,
                                     .time = handBobTime,
                                     .easing = easing::inQuad,
                                     .onComplete = [this, restY] { bobHand(restY); }});
  };
  scope_.transition(galleryHand_, {.y = restY - handSize.x / 2,
                                   .time = handBobTime,
                                   .easing = easing::outQuad,
                                   .onComplete = comeBack});
}

void Gallery::toggle(int block) {
  if (context_.showing.hasQuestionPopUpOpen() || context_.showing.hasInfoPopupOpen()) return;

  buttonPress(context_);
  scope_.transition(galleryHand_, {.alpha = 0,
                                   .time = signFadeTime,
                                   .easing = easing::outQuad,
                                   .onComplete = [this] { galleryHand_->remove(); }});
  // Has to be read before close, which resets the index. A second tap on the same sign therefore
  // only closes, while a tap on another sign switches blocks.
  const bool wasOpen = labels_.galleryIndex() == block;
  close(true);
  if (!wasOpen) open(block);
}

void Gallery::open(int block) {
  labels_.setGalleryIndex(block);
  const auto sheet = context_.stage.loadSheet(fmt::format("gallery/gallery{}.jpg", block));
  for (const SeatRecord& seat : player_.seating.seatsOfBlock(block)) {
    const QuestionRecord* question = questions_.questionOf(seat.number);
    if (!question || !question->image || !player_.prevA[seat.number].isTried()) continue;

    Image& chair = *seats_.chair(seat.number);
    // The frame is the file name without its extension: "cat.png" gives "cat", and a name without
    // a dot stays whole.
    const std::string frame = question->image->substr(0, question->image->rfind('.'));
    const auto image = seats_.rowGroup(seat).add<Image>(
        {.frame = sheet->frame(frame), .size = chair.size(), .position = chair.position()});
    image->rotation = chair.rotation;
    image->alpha = 0;
    image->toBack();  // Just over the chair, so that a heart stays in sight.
    // Sent back after the picture, so the chair ends up beneath it.
    chair.toBack();
    covers_.push_back({&seat, image});
  }
  flip(true, true);
}

void Gallery::close(bool withSounds) {
  // Has to run before the clear, since it walks covers_. The pictures remove themselves when their
  // fade ends. With nothing open there are no covers, and nothing flips.
  flip(false, withSounds);
  covers_.clear();
  labels_.setGalleryIndex(std::nullopt);
}

void Gallery::flip(bool isOpening, bool withSounds) {
  std::set<int> soundedDiagonals;
  for (const auto& [seat, image] : covers_) {
    // The wave starts at the block's last seat.
    const BlockLayout& block = player_.seating.block(seat->blockNumber);
    // The last seat of the last row gets 0 + 0 + 2 = 2, a delay of about 100 ms; the seat beside
    // it gets 3, about 150 ms. Rows of different lengths are counted from their own ends.
    const int diagonal = block.numRows() - seat->row + block.rowSeats[seat->row] - seat->col + 2;
    const Milliseconds delay = flipStagger * diagonal + 1ms * context_.random.between(-4, 5);
    const auto fade = [&](const Ref<DisplayObject>& object, bool isShown, bool isDone = false) {
      if (!object) return;
      // A gallery closed in the middle of its opening would otherwise have both fades pulling at
      // the same object.
      object->cancelTransitions();
      Tween tween{.alpha = isShown, .time = flipTime, .delay = delay, .easing = easing::inQuad};
      if (isDone) tween.onComplete = [gone = object.get()] { gone->remove(); };
      scope_.transition(object, std::move(tween));
    };

    // Label and person fade against the picture: out when it opens, back in when it closes.
    fade(seats_.label(seat->number), !isOpening);
    fade(crowd_.person(seat->number), !isOpening);
    fade(image, isOpening, !isOpening);
    // One sound for each diagonal, at the delay of its first seat in covers_, however many seats
    // flip with it.
    if (withSounds && soundedDiagonals.insert(diagonal).second) {
      scope_.after(delay, [this] { context_.sound.play(Sfx::galleryFlip); });
    }
  }
}

void Gallery::noteQuestion(bool isSeatFilled) {
  // Remembered for the next noteEntry: a filled seat keeps the gallery open through that entry,
  // while otherwise it closes here without sounds.
  shouldKeepGalleryOnReload_ = isSeatFilled;
  if (!isSeatFilled) close(false);
}

void Gallery::noteEntry() {
  // The exchange uses the flag up, so it holds for one entry only.
  if (!std::exchange(shouldKeepGalleryOnReload_, false)) close(true);
}

}  // namespace vantoro
