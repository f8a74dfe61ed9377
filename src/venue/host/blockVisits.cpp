/*
 * Flies the camera to a block and decides what opens once it gets there. The state shared with the
 * rest of the venue is canClickSeat: zoomToBlock() clears it as the flight starts, so whatever
 * follows the flight has to set it again. Without a follow-up that happens on arrival, visit()
 * does it in its own follow-up, and openBlockUnlockPopup() does it by a timer. The flights that
 * may end in a pop-up mark unlockBlockPopUp as showing before they set off.
 */
#include "venue/host/blockVisits.hpp"

#include "platform/core/random.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "progression/progression.hpp"
#include "shared/widgets/view.hpp"
#include "venue/theatre/theatre.hpp"

namespace vantoro {
namespace {

constexpr double quietVolume = 0.1;
constexpr Milliseconds seatPauseAfterPopup = 3s;

}  // namespace

// Each semitone step becomes a pitch factor of 2^(step/12): 0 leaves the sound as recorded, -8
// gives about 0.63 and 9 about 1.68. The channel is stopped first, so that a quick second choice
// cuts off the first note.
void playSelectSeat(const Context& context) {
  constexpr std::array semitones{-8, -7, -5, -3, -1, 0, 2, 4, 5, 7, 9};
  constexpr int channel = Audio::channelCount;
  context.platform.audio.stopChannel(channel);
  context.sound.play(Sfx::selectSeat, {.channel = channel,
                                       .pitch = std::exp2(context.random.pick(semitones) / 12.0)});
}

BlockVisits::BlockVisits(const VenueModules& game, VenueVars& vars, Theatre& theatre)
    : game_(game), vars_(vars), theatre_(theatre), scope_(game.context.scheduler) {}

// The mark set for a flight lives in the progression module, not here, so a flight cut short by
// the end of this object would otherwise leave it set.
BlockVisits::~BlockVisits() {
  game_.progression.unlockBlockPopUp.setIsShowing(false);
}

void BlockVisits::zoomToBlock(int block, bool playSound, std::function<void()> then) {
  theatre_.celebrations.dismissTicket();
  vars_.canClickSeat = false;
  // A follow-up from the caller replaces this one entirely, so it must see to canClickSeat itself.
  if (!then) then = [this] { vars_.canClickSeat = true; };

  const Camera& camera = theatre_.camera.model();
  const CameraPose target = camera.closeUpOf(block);
  theatre_.camera.flyTo(target, camera.timeToReach(target), easing::inOutQuad, std::move(then));
  if (playSound) game_.context.sound.playCategorySound(block, {.volume = quietVolume});
}

void BlockVisits::visit(int block) {
  game_.progression.unlockBlockPopUp.setIsShowing(true);
  zoomToBlock(block, true, [this, block] {
    game_.progression.unlockBlockPopUp.setIsShowing(false);
    // The lock is looked up on arrival, not at take-off, so a block that has become playable
    // during the flight opens no pop-up.
    if (!theatre_.unlocks.isPlayable(block)) {
      playSelectSeat(game_.context);
      openBlockUnlockPopup(block, false);
    }
    vars_.canClickSeat = true;
  });
}

void BlockVisits::callStoredGoToBlock(int block, bool isNowUnlocked) {
  game_.progression.unlockBlockPopUp.setIsShowing(true);
  zoomToBlock(block, true,
              [this, block, isNowUnlocked] { openBlockUnlockPopup(block, isNowUnlocked); });
}

void BlockVisits::replayStoredUnlock() {
  if (const auto block = theatre_.unlocks.takeStoredUnlock()) callStoredGoToBlock(*block, true);
}

void BlockVisits::openBlockUnlockPopup(int block, bool isNowUnlocked) {
  UnlockBlockPopUp& popup = game_.progression.unlockBlockPopUp;
  // Takes back the mark that stood for the pop-up during the flight, before the pop-up itself is
  // asked to open.
  popup.setIsShowing(false);
  popup.open({.block = block,
              .blockName = game_.player.seating.block(block).category,
              .seatLimit = theatre_.unlocks.limit(block),
              .isNowUnlocked = isNowUnlocked,
              .onClose = scope_.guard([this] { refreshUnlockLabels(); })});
  game_.context.sound.play(Sfx::popupSlide, {.volume = quietVolume});
  // The pause runs from the opening, not from the close, so seats can be chosen again after three
  // seconds even if the pop-up is still up.
  scope_.after(seatPauseAfterPopup, [this] { vars_.canClickSeat = true; });
}

void BlockVisits::refreshUnlockLabels() {
  theatre_.labels.removeReachedUnlockLabels();
  theatre_.showLabelsForZoom();
}

}  // namespace vantoro
