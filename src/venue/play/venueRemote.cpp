/*
 * Lets a TV remote play the venue through a cursor that sits on a seat. placeCursor() picks the
 * seat, creates the cursor, hands it the advert panels and gallery signs, and connects the buttons
 * after a delay; removeCursor() takes all this back. A press of the centre button goes to the open
 * question if there is one, and otherwise to SeatChoice, the camera or BlockVisits, depending on
 * the zoom and on whether the block is playable. The zoom methods share the cursor's position as
 * their target.
 */
#include "venue/play/venueRemote.hpp"

#include "overlay/cursor/venueFocus.hpp"
#include "overlay/overlay.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
#include "questions/questions.hpp"
#include "seating/unlockLimits.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/venueState.hpp"
#include "shared/util/debugLog.hpp"
#include "shared/widgets/view.hpp"
#include "venue/host/blockVisits.hpp"
#include "venue/play/seatChoice.hpp"
#include "venue/theatre/theatre.hpp"

namespace vantoro {
namespace {

/// On a build the cursor starts up and left of the middle.
constexpr Vec2 buildStartOffset{-375, -160};
/// So that the press that closed a question does not open the next.
constexpr Milliseconds buttonDelay = 1s;

}  // namespace

VenueRemote::VenueRemote(const VenueModules& game, VenueVars& vars, Theatre& theatre,
                         BlockVisits& visits, SeatChoice& choice)
    : game_(game),
      vars_(vars),
      theatre_(theatre),
      visits_(visits),
      choice_(choice),
      scope_(game.context.scheduler) {
  // The panels are handed over again whenever they change, so the cursor does not keep pictures of
  // an old set.
  scope_.listen(theatre.adverts.panelsChanged, [this] { handOverPanels(); });
  scope_.listen(theatre.camera.glideEnded, [this] { showCursor(); });
}

VenueRemote::~VenueRemote() {
  removeCursor();
}

const SeatRecord* VenueRemote::startSeat() const {
  const SeatingPlan& plan = game_.player.seating;
  // In the starter phase the cursor cannot leave its block, and a new bank can bring that back.
  const bool keepsToBlockOne = isStarterPhase(game_.player.progress().scores.seatsFilled);
  const std::optional<int> remembered = game_.overlay.mouseCursor.getLastSeat();
  const SeatRecord* last = plan.seatsTable().find(remembered.value_or(0));
  // The remembered seat wins, except in the starter phase, when it must lie in block 1.
  if (last != nullptr && (last->blockNumber == 1 || !keepsToBlockOne)) return last;
  // Without blocks there is nothing to search for below, and placeCursor() creates no cursor.
  if (plan.numBlocks() == 0) return nullptr;
  // A seat of a layout that has since changed.
  if (remembered && last == nullptr && !plan.seatsOfBlock(1).empty()) {
    return &plan.seatsOfBlock(1).front();
  }

  const Camera& camera = theatre_.camera.model();
  const Vec2 middle = camera.screen().visible.center();
  // Distances are measured on the screen, after the camera's pose, so the result is the block
  // nearest the middle of what the player sees now.
  const int nearest = std::ranges::min(plan.editPolyTable().numbers(), {}, [&](int number) {
    return (camera.pose.toContent(plan.block(number).center()) - middle).length();
  });
  const int block = keepsToBlockOne ? 1 : nearest;
  // On a build, a middle of (960, 540) gives a target of (585, 380), and the seat closest to that
  // is taken.
  const Vec2 target =
      middle + (game_.context.venue.build.isCreatingGameScene ? buildStartOffset : Vec2());
  return &*std::ranges::min_element(plan.seatsOfBlock(block), {}, [&](const SeatRecord& seat) {
    return (camera.pose.toContent(seat.point) - target).length();
  });
}

void VenueRemote::placeCursor() {
  MouseCursor& cursor = game_.overlay.mouseCursor;
  // Can be called repeatedly: an existing cursor stays on its seat.
  if (!game_.context.screen.isTV || cursor.cursorExists()) return;
  const SeatRecord* seat = startSeat();
  if (seat == nullptr) return;

  cursor.create(*seat);
  handOverPanels();
  cursor.setGallerySigns(theatre_.gallery.signs());
  // The task is kept so that removeCursor() can cancel it. Otherwise the buttons could be
  // connected after the cursor has gone.
  registration_ = scope_.after(buttonDelay, [this] { registerButtons(); });
}

void VenueRemote::removeCursor() {
  registration_.cancel();
  if (game_.overlay.mouseCursor.cursorExists()) game_.overlay.mouseCursor.remove();
}

void VenueRemote::showCursor() {
  game_.overlay.mouseCursor.setAlpha(1);
}

void VenueRemote::pointAtFirstSeat() {
  game_.overlay.mouseCursor.forceFirstSeat();
  showCursor();
}

void VenueRemote::handOverPanels() {
  std::vector<Ref<Image>> pictures;
  for (const AdvertPanel& panel : theatre_.adverts.panels()) pictures.push_back(panel.imageObj);
  game_.overlay.mouseCursor.setBillBoards(pictures);
}

void VenueRemote::registerButtons() {
  using Button = MouseCursor::GameButton;
  MouseCursor& cursor = game_.overlay.mouseCursor;
  cursor.setButtonCallback(Button::center,
                           scope_.guard([this](Vec2 point) { tapCenterButton(point); }));
  // The buttons below are shortcuts for debug builds: play and forward fill a seat, rewind shows
  // or hides the performance meter.
  if (!game_.context.config.isDebug) return;

  const auto fill = scope_.guard([this](Vec2) { fillSeatUnderCursor(); });
  cursor.setButtonCallback(Button::play, fill);
  cursor.setButtonCallback(Button::forward, fill);
  cursor.setButtonCallback(Button::rewind, scope_.guard([this](Vec2) {
    if (const auto meter = game_.shell.performanceGroup()) meter->isVisible = !meter->isVisible;
  }));
}

Vec2 VenueRemote::cursorPosition() const {
  const auto cursor = game_.overlay.mouseCursor.getCursor();
  // Without a cursor, the middle of the screen takes its place, so the zooms still have a target.
  return cursor ? cursor->position() : game_.context.screen.center();
}

void VenueRemote::tapCenterButton(Vec2 point, bool isDebugPress) {
  // An open question comes first, whatever lies under the cursor.
  if (game_.context.showing.hasQuestionPopUpOpen()) {
    game_.questions.questionPopup().tapCenterButton();
    return;
  }
  const auto block = choice_.blockAt(point);
  if (!block || !game_.overlay.infoPopUp.canCreateNew()) return;

  // Zoomed in, the press chooses a seat. From afar it zooms to a playable block, while a locked
  // one is visited, which ends in its pop-up.
  if (!theatre_.camera.model().isZoomedOut()) {
    choice_.chooseSeatAt(*block, point, {.isRemote = true, .isDebugPress = isDebugPress});
  } else if (theatre_.unlocks.isPlayable(*block)) {
    doubleTapZoom(point);
  } else {
    visits_.visit(*block);
  }
}

void VenueRemote::fillSeatUnderCursor() {
  // Both flags are up just for this call, so they reach what runs directly within the tap but
  // nothing that starts later.
  vars_.aHeld = vars_.wHeld = true;
  tapCenterButton(cursorPosition(), true);
  vars_.aHeld = vars_.wHeld = false;
}

void VenueRemote::doubleTapZoom(Vec2 point) {
  if (!theatre_.camera.gestures().canDoubleTap() || !game_.overlay.infoPopUp.canCreateNew() ||
      theatre_.camera.model().isStarter()) {
    game_.context.dprnt("canDoubleTap = false so return");
    return;
  }
  // An earlier flight may have left seats closed, so they are opened before the zoom.
  vars_.canClickSeat = true;
  zoomAt(point);
}

void VenueRemote::zoomAt(Vec2 point, Milliseconds time) {
  theatre_.camera.doubleTapZoom(point, choice_.blockAt(point), time);
}

bool VenueRemote::pressBack() {
  const Camera& camera = theatre_.camera.model();
  // The answer tells the caller whether the press was used here. It is false off the TV, in the
  // starter view and at or below the close-up scale, where there is nothing to zoom out of.
  if (!game_.context.screen.isTV || camera.isStarter() ||
      camera.pose.scale <= VenueFocus::closeUpScale) {
    return false;
  }
  // doubleTapZoom() may still decline because of a gesture, but the press counts as used all the
  // same.
  doubleTapZoom(cursorPosition());
  return true;
}

void VenueRemote::frameFocusedBlock() {
  if (const auto seat = game_.overlay.mouseCursor.getFramedSeat()) {
    theatre_.camera.easeToCloseUpOf(game_.player.seating.seat(*seat).blockNumber);
  }
}

void VenueRemote::zoomOutSoon(Milliseconds time) {
  // The cursor's position is read when the second is over, so the zoom follows a cursor that has
  // moved meanwhile.
  scope_.after(1s, [this, time] { zoomAt(cursorPosition(), time); });
}

}  // namespace vantoro
