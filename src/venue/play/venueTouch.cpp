/*
 * Takes the touches on the venue's group and turns them into camera moves, block visits and seat
 * choices. Between attach and detach, each event goes through touch, which ignores it, swallows it
 * or hands it to the camera. The camera's gestures come back as signals that the constructor
 * listens to: a single tap visits a block or picks a seat, a double tap zooms.
 */
#include "venue/play/venueTouch.hpp"

#include "ads/ads.hpp"
#include "progression/progression.hpp"
#include "shared/state/questionState.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/state/venueState.hpp"
#include "shared/widgets/view.hpp"
#include "venue/host/blockVisits.hpp"
#include "venue/play/seatChoice.hpp"
#include "venue/theatre/theatre.hpp"

namespace vantoro {

VenueTouch::VenueTouch(const VenueModules& game, VenueVars& vars, Theatre& theatre,
                       BlockVisits& visits, SeatChoice& choice)
    : game_(game),
      vars_(vars),
      theatre_(theatre),
      visits_(visits),
      choice_(choice),
      scope_(game.context.scheduler) {
  CameraGestures& gestures = theatre.camera.gestures();
  scope_.listen(gestures.tapped, [this](const VenueTap& tap) { singleTap(tap); });
  scope_.listen(gestures.doubleTapped, [this](Vec2 point) {
    vars_.canClickSeat = true;
    theatre_.camera.doubleTapZoom(point, choice_.blockAt(point));
  });
}

void VenueTouch::attach() {
  theatre_.groupGame->onTouch([this](const TouchEvent& event) { return touch(event); });
}

// With the handler gone, no later event can end a touch that the camera still follows, so the
// camera is made to let go of it.
void VenueTouch::detach() {
  theatre_.groupGame->onTouch(nullptr);
  theatre_.camera.forceRemoveTouch();
}

bool VenueTouch::touch(const TouchEvent& event) {
  CameraGestures& gestures = theatre_.camera.gestures();
  if (game_.context.tutorial.isFirstStartup || game_.context.showing.hasQuestionPopUpOpen() ||
      vars_.shouldBlockSeatTouchForAd || game_.progression.unlockBlockPopUp.getIsShowing()) {
    gestures.ignore(event);
    // True only while the ad flag is set; the other three blocks return false.
    return vars_.shouldBlockSeatTouchForAd;
  }

  if (game_.context.venue.camera.tutorialZoom || game_.context.question.currentlyActiveQuestion()) {
    gestures.swallow(event);
  } else {
    theatre_.camera.touch(event);
  }
  return true;
}

void VenueTouch::singleTap(const VenueTap& tap) {
  // Any of these may have begun while the tap waited for a second.
  if (game_.ads.pubAdPopup->isShowing() || game_.ads.fbAdPopup->isShowing() ||
      game_.progression.unlockBlockPopUp.getIsShowing() ||
      game_.context.showing.hasInfoPopupOpen() || game_.context.showing.wheelExists() ||
      vars_.hasJustTappedSeat) {
    return;
  }

  // A tap beside the blocks ends here. From afar a tap visits the block; from close by the same
  // point picks a seat in it.
  const auto block = choice_.blockAt(tap.position);
  if (!block) return;
  if (theatre_.camera.model().isZoomedOut()) {
    visits_.visit(*block);
  } else {
    choice_.chooseSeatAt(*block, tap.position, {.isDeepPress = tap.isDeepPress});
  }
}

}  // namespace vantoro
