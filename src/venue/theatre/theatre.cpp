/*
 * Assembles the movable part of the venue and keeps it in step with the player's progress.
 * buildSeats() comes first and fills the empty layers; refreshSeat() then redraws one seat and
 * brings its person, question tint and heart into line with the look that results. Challenge marks
 * and friends' activity arrive through listeners set up in the constructor. update() runs once a
 * frame, moving the camera first so that labels, bubbles and people all use the new scale.
 */
#include "venue/theatre/theatre.hpp"

#include "ads/ads.hpp"
#include "overlay/overlay.hpp"
#include "player/player.hpp"
#include "progression/progression.hpp"
#include "questions/questions.hpp"
#include "server/server.hpp"
#include "shared/state/gameGroups.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/state/venueState.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Vec2 heartOffset{0, -10};

Camera::Level levelOf(const TiledMap& map, const SeatingPlan& plan, const SeatViews& seats,
                      const Edition& edition) {
  // A plan without blocks has no block 1 to ask, so its span stays zero.
  Camera::Level level{.block1Span = plan.numBlocks() > 0 ? plan.block(1).span() : Vec2(),
                      .minZoomScale = edition.minZoomScale};
  const Vec2 size = map.levelSize();
  // Each side is at least 1, so an empty map doesn't give the camera a level of zero size.
  level.size = {std::max(size.x, 1.0), std::max(size.y, 1.0)};
  for (const int block : plan.editPolyTable().numbers())
    level.blocks.append(seats.drawnBlock(block));
  return level;
}

}  // namespace

// Members are built in the order of their declaration, and many take earlier ones: the layers need
// groupGame, status needs unlocks, seats needs both and labels, and the camera asks seats for the
// drawn blocks. Moving a declaration in the header can hand out a member that isn't constructed
// yet.
Theatre::Theatre(const VenueModules& game, VenueRecords& records, const VenueVars& vars,
                 FoundPeople& found, Group& parent)
    : game_(game),
      vars_(vars),
      found_(found),
      groupGame(parent.add<Group>({.name = "groupGame"})),
      map(groupGame->add<TileMap>({.file = "map.json"})),
      wallLayer(groupGame->add<Group>({.name = "walls"})),
      seatLayer(groupGame->add<Group>({.name = "seats"})),
      sceneryLayer(groupGame->add<Group>({.name = "scenery"})),
      unlocks(game.context.showing, game.player),
      status(game.player, game.context.clock, unlocks),
      labels(game.context, unlocks, *groupGame),
      seats(game.context, game.ads.request, game.player.seating, status, unlocks, labels,
            seatLayer),
      camera(game.context, records.motion, records.savedCamera, game.overlay.mouseCursor, groupGame,
             levelOf(map->map(), game.player.seating, seats, game.context.unique)),
      crowd(game.context, game.player.progress().unlocks),
      gallery(game.context, game.player, game.questions.questionManager.list(), seats, labels,
              crowd),
      adverts(game.context, game.server, game.ads, map->map(), wallLayer,
              [this] { return mayOpenAdvert(); }),
      spotlight(game.context),
      celebrations(game.context, game.overlay.headerItems, groupGame),
      bubbleHeads(game.context, game.player.seating, groupGame, seats.chairSize().y),
      hearts(game.context),
      scope_(game.context.scheduler) {
  game.context.gameGroups.setGameGroup(groupGame);
  game.context.gameGroups.setMainGameGroup(groupGame);
  scope_.listen(game.progression.challenges.marksChanged, [this] { showChallengeChairs(); });
  scope_.listen(game.server.events.friendsActivity,
                [this](const auto& rows) { bubbleHeads.showActivity(rows); });
}

void Theatre::buildSeats() {
  const SeatingPlan& plan = game_.player.seating;
  for (const int block : plan.editPolyTable().numbers()) {
    // The block's labels go in first, because buildBlockSeats() puts the seat numbers into that
    // block's text layer.
    labels.addBlock(plan.block(block));
    seats.buildBlockSeats(block);
  }
  // People need their row groups, so they follow once the blocks are built. They are placed
  // without a welcome, which is kept for seats filled later.
  for (const SeatRecord& seat : plan.seatsTable()) {
    if (game_.player.prevA[seat.number].isRight()) placePerson(seat);
  }
  showChallengeChairs();
}

void Theatre::refreshSeats() {
  for (const SeatRecord& seat : game_.player.seating.seatsTable()) refreshSeat(seat);
}

void Theatre::refreshSeat(const SeatRecord& seat) {
  const SeatLook look = seatLook(seats.refresh(seat));
  seats.setHasQuestion(seat.number,
                       game_.questions.questionManager.list().questionOf(seat.number) != nullptr);
  if (look != SeatLook::filled) {
    // Also covers a seat that was filled and no longer is.
    crowd.removePerson(seat.number);
  } else if (!crowd.person(seat.number)) {
    // Reached only when nobody sits there yet, so refreshing a filled seat again neither counts
    // the person twice nor repeats the welcome.
    placePerson(seat);
    celebrations.welcome(crowd.person(seat.number));
  }
  showHeart(seat, look);
}

// Besides seating the person, records the kind found, lets the achievements check the result, and
// tells the challenges that the seat is filled. It should run once for each newly shown person.
void Theatre::placePerson(const SeatRecord& seat) {
  const int kind = crowd.placePerson(seat, seats.rowGroup(seat));
  game_.progression.achievements.checkPeople(found_.add(kind, crowd.kindCount()));
  game_.progression.challenges.filledSeat(seat.number);
}

// Bought pictures and favourites get a heart, also on a seat tried wrongly. A seat that is both
// shows as bought; one that is neither, or has another look, loses its heart.
void Theatre::showHeart(const SeatRecord& seat, SeatLook look) {
  const Progress& progress = game_.player.progress();
  const bool isBought = progress.unlocks.purchasedImages.contains(seat.number);
  const bool showsPicture = look == SeatLook::filled || look == SeatLook::triedWrong;
  if (showsPicture && (isBought || progress.counters.favourites.contains(seat.number))) {
    hearts.show(seats.rowGroup(seat), seat.number, seat.point + heartOffset,
                isBought ? BubbleFavourites::State::buy : BubbleFavourites::State::favourite);
  } else {
    hearts.removeOne(seat.number);
  }
}

void Theatre::showChallengeChairs() {
  for (const int number : game_.player.seating.seatsTable().numbers()) {
    seats.setChallenge(number, game_.progression.challenges.markOf(number));
  }
}

void Theatre::showLabelsForZoom() {
  textIsVisible_ = !camera.model().isZoomedOut();
  labels.showSeatText(textIsVisible_);
}

void Theatre::showOpeningView() {
  const Camera& model = camera.model();
  camera.jumpTo(model.wholeVenueView());
  // Judged after the jump, with the scale that shows the whole venue. A venue small enough to
  // reach the close-up scale even then keeps its labels and fades.
  if (model.pose.scale < model.zoomLimits().closeUp) {
    labels.hideAll();
    seats.showAllChairs();
  }
}

void Theatre::update(Milliseconds delta) {
  camera.step();
  const Camera& model = camera.model();
  // The text should be visible exactly when the camera is not zoomed out, so equal values mean the
  // two are out of step. Zoomed out with text still shown is true == true and switches the labels;
  // otherwise no frame touches them.
  if (model.isZoomedOut() == textIsVisible_) showLabelsForZoom();
  labels.keepNamesInView(game_.overlay.mouseCursor.keyHintArea());
  // During the tutorial's zoom the camera and labels still follow, but bubbles, hearts and people
  // stand still.
  if (game_.context.venue.camera.tutorialZoom) return;

  bubbleHeads.update(model.pose.scale);
  hearts.update(model.pose.scale);
  // People are animated only above the zoomed-out cutoff, which spares the work for a whole crowd
  // in the distant view.
  if (model.pose.scale > Camera::zoomedOutCutoff) crowd.animate(delta);
}

// Asked by the advert panels through the callback given in the constructor. One busy condition is
// enough to refuse; otherwise the menu's blind must be raised and the info popup free.
bool Theatre::mayOpenAdvert() const {
  const bool isBusy =
      game_.context.tutorial.isFirstStartup || vars_.shouldBlockSeatTouchForAd ||
      game_.context.venue.camera.tutorialZoom || game_.context.showing.wheelExists() ||
      game_.context.showing.isLookingAtShare() || game_.progression.bonusItem.bonusItemClicked() ||
      vars_.hasJustTappedSeat || game_.progression.unlockBlockPopUp.getIsShowing();
  return !isBusy && game_.overlay.menuOverlay.getIsBlindRaised() &&
         game_.overlay.infoPopUp.canCreateNew();
}

}  // namespace vantoro
