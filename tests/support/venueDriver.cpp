/*
 * Turns a seat number into the touches or key presses that reach it, running the game between them
 * and checking the state it ends in. openSeat repeats tapSeat until a question opens; tapSeat goes
 * through pressSeat on a television, and through bringIntoView and a tap elsewhere. Both ways wait
 * in waitForSeats, which polls canChooseSeat and clears the host's pop-ups. No state is kept here:
 * scene, camera and seat positions are read from the game again as they are needed, since a
 * rebuild or a camera move makes old ones wrong.
 */
#include "support/venueDriver.hpp"

#include <fmt/format.h>

#include "overlay/base/blindLayout.hpp"
#include "overlay/overlay.hpp"
#include "player/player.hpp"
#include "shared/state/backKey.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/view.hpp"
#include "support/questionDriver.hpp"
#include "venue/venue.hpp"
#include "venue/venueScene.hpp"

namespace vantoro {
namespace {

testing::AssertionResult outcome(bool isMet, const GameDriver& game, std::string_view otherwise) {
  if (isMet) return testing::AssertionSuccess();
  return testing::AssertionFailure() << otherwise << "; the screen shows " << game.describe();
}

/// Ends at rest, so that there is no fling, and too late to pair with the next release.
void dragView(GameDriver& game, Vec2 way) {
  // One drag covers at most a quarter of the screen each way, so a far seat takes several rounds
  // of bringIntoView. On a screen of 1600 by 2560, a way of (1000, -200) becomes (400, -200).
  const Vec2 reach = game.visibleBounds().size() / 4;
  way = {std::clamp(way.x, -reach.x, reach.x), std::clamp(way.y, -reach.y, reach.y)};
  const Vec2 start = venueScene(game).theatre.camera.model().focus();
  constexpr int steps = 8;
  game.touchDown(start);
  // The product comes before the division, so the eighth move lands on start + way, where the
  // finger then lifts.
  for (int step = 1; step <= steps; ++step) game.touchMove(start + way * step / steps);
  game.run(150ms);
  game.touchUp(start + way);
  game.run(300ms);
}

/// On a television the camera follows the cursor, so that is put on the seat.
testing::AssertionResult pressSeat(GameDriver& game, int seat) {
  // The menu key goes round from the bubbles, the strip and the tabs back to the venue. A pop-up
  // that comes up on the way holds the cursor where it is until it has gone.
  constexpr int mostPresses = 8;  // Twice round.
  const MouseCursor& cursor = game.modules().overlay->mouseCursor;
  for (int press = 0;; ++press) {
    if (auto ready = waitForSeats(game); !ready) return ready;
    // A cursor without a mode counts as being in the game. This check stands before the limit
    // below, so the effect of the eighth press is still looked at.
    if (cursor.getMode().value_or(CursorMode::game) == CursorMode::game) break;
    if (press == mostPresses)
      return outcome(false, game, "The cursor did not come back to the seats");
    game.press("menu");
    game.run(1s);
  }
  const SeatRecord& place = game.player().seating.seat(seat);
  game.modules().overlay->mouseCursor.forceSeatPosition(place.blockNumber, place.row, place.col);
  game.run(2s);
  game.press("center");
  game.run(600ms);
  return testing::AssertionSuccess();
}

}  // namespace

bool canChooseSeat(GameDriver& game) {
  // Asks for the scene directly because venueScene throws without one, and here that only means
  // not yet.
  VenueScene* scene = game.modules().venue->scene();
  return scene != nullptr && scene->hasAddedGameUpdate() && scene->vars.canClickSeat &&
         !game.context().tutorial.isFirstStartup &&
         !game.context().showing.hasQuestionPopUpOpen() && !scene->vars.hasJustTappedSeat &&
         !scene->vars.shouldBlockSeatTouchForAd && !scene->theatre.camera.isMoving() &&
         scene->hostPopups.isScreenFree() && scene->hostPopups.storedPopups().empty();
}

TestOptions editionWithGallery() {
  const auto built = [](const char* file) {
    return *readDiskFile(builtResourceDirectory() / file);
  };
  Json map = Json::parseOrNull(built("map.json"));
  map.edit("layers").append(Json::parseOrNull(R"({"name": "GallerySigns", "type": "objectgroup",
      "objects": [{"x": 4330, "y": 5500}]})"));

  // The three frames share one 64 by 64 corner of the picture, so they differ in name alone. The
  // source size equals the frame's, which describes a picture with nothing trimmed off.
  Json frames = Json::array();
  for (const char* name : {"lighthouse", "planet", "missing"}) {
    frames.append(Json::object({{"name", name},
                                {"width", 64},
                                {"height", 64},
                                {"x", 0},
                                {"y", 0},
                                {"sourceWidth", 64},
                                {"sourceHeight", 64}}));
  }
  return pictureEdition(
      {.resources = {{"map.json", map.dump()},
                     {"gallery/gallery1.jpg", built("qImgs/qImgDefault.jpg")},
                     {"gallery/gallery1.json", Json::object({{"frames", frames}}).dump()}}});
}

VenueScene& venueScene(GameDriver& game) {
  VenueScene* scene = game.modules().venue->scene();
  if (scene == nullptr) throw std::logic_error("There is no venue scene yet");
  return *scene;
}

testing::AssertionResult passWelcome(GameDriver& game, bool wantsTutorials) {
  if (!game.runUntil([&] { return game.context().showing.hasInfoPopupOpen(); })) {
    return outcome(false, game, "The host did not greet the player");
  }
  const std::string answer = game.context().phrases(wantsTutorials ? "yes" : "no");
  // At most 100 taps of 200 ms, which is 20 seconds of game time. The taps stop as soon as the
  // answer can be found; if it never can, waitFor below gives the failure.
  for (int tap = 0; tap < 100 && !game.find(answer); ++tap) {
    game.tap(game.visibleBounds().center());
    game.run(200ms);
  }
  if (auto arrived = game.waitFor(answer); !arrived) return arrived;
  game.tap(answer);
  game.run(1s);
  return waitForSeats(game);
}

testing::AssertionResult closeHostPopup(GameDriver& game) {
  // Twenty rounds of one second are the limit, so a pop-up that ignores the key ends in a failure
  // and not in an endless loop. With no pop-up open, the loop is skipped and the result is
  // success.
  for (int page = 0; page < 20 && game.context().showing.hasInfoPopupOpen(); ++page) {
    game.run(600ms);
    game.context().backKey.pressPopupBackKey.call();  // Not every device has the key.
    game.run(400ms);
  }
  return outcome(!game.context().showing.hasInfoPopupOpen(), game,
                 "The host's pop-up did not close");
}

testing::AssertionResult waitForSeats(GameDriver& game) {
  game.step(2);  // For a reload that has just been asked for.
  const auto isSettled = [&] {
    return canChooseSeat(game) || game.context().showing.hasInfoPopupOpen();
  };
  // Closing one pop-up may bring up the next, so the wait starts afresh after each. The loop ends
  // when a seat can be chosen or when runUntil gives up; the check below tells the two apart.
  while (game.runUntil(isSettled) && game.context().showing.hasInfoPopupOpen()) {
    if (auto closed = closeHostPopup(game); !closed) return closed;
  }
  return outcome(canChooseSeat(game), game, "The venue stayed busy");
}

Vec2 seatOnScreen(GameDriver& game, int seat) {
  // The point moves with the camera, so ask again after each drag or zoom.
  return venueScene(game).theatre.groupGame->localToContent(game.player().seating.seat(seat).point);
}

testing::AssertionResult showsWholeBlock(GameDriver& game, int block) {
  const Bounds screen = game.visibleBounds();
  const double barFoot =
      BlindLayout(game->stage.metrics(), game.context().screen.isSmallDevice).raisedFoot();
  std::vector<Bounds> hints;
  // The cast gives null when nothing has that name or it is no group; the hints then stay empty
  // and cannot fail the check.
  if (const auto legends = std::dynamic_pointer_cast<Group>(game.find("keyHints"))) {
    for (const auto& hint : legends->children())
      if (hint->isShown()) hints.push_back(hint->contentBounds());
  }
  for (const SeatRecord& seat : game.player().seating.seatsOfBlock(block)) {
    const Image& chair = *venueScene(game).theatre.seats.chair(seat.number);
    const Bounds box = chair.contentBounds();
    // The region's target is a fraction of the chair's box, and a chair without a region fills its
    // box. A box from x 100 to 200 with a target from 0.1 to 0.9 is drawn from 110 to 190.
    const Bounds part = chair.region() ? chair.region()->target : Bounds{0, 0, 1, 1};
    const Bounds drawn{box.xMin + part.xMin * box.width(), box.yMin + part.yMin * box.height(),
                       box.xMin + part.xMax * box.width(), box.yMin + part.yMax * box.height()};
    const auto where = [&] {
      return fmt::format("Seat {} of block {} is drawn at ({}, {}) to ({}, {})", seat.number, block,
                         drawn.xMin, drawn.yMin, drawn.xMax, drawn.yMax);
    };
    // y grows downwards, so the bar limits yMin. A chair that just touches an edge still passes.
    if (drawn.xMin < screen.xMin || drawn.xMax > screen.xMax || drawn.yMin < barFoot ||
        drawn.yMax > screen.yMax) {
      return testing::AssertionFailure()
             << where() << ", and the screen below the bar runs from (" << screen.xMin << ", "
             << barFoot << ") to (" << screen.xMax << ", " << screen.yMax << ")";
    }
    for (const Bounds& hint : hints) {
      if (drawn.overlaps(hint)) {
        return testing::AssertionFailure()
               << where() << ", under a key hint at (" << hint.xMin << ", " << hint.yMin << ") to ("
               << hint.xMax << ", " << hint.yMax << ")";
      }
    }
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult bringIntoView(GameDriver& game, int seat) {
  // Clear of the notification bubbles too, when an achievement's nudges itself in.
  constexpr double margin = 300;
  for (int move = 0; move < 60; ++move) {
    if (auto ready = waitForSeats(game); !ready) return ready;
    // An alert that came up meanwhile would take the drag or the tap on one of its buttons.
    if (!game.alertText().empty()) return outcome(false, game, "An alert stands over the seats");

    const Camera& camera = venueScene(game).theatre.camera.model();
    const Bounds& screen = camera.screen().visible;
    // The full margin applies at the sides and half of it at the top and bottom. A screen of 1600
    // by 2560 with a menu 340 high leaves x from 300 to 1300 and y from 490 to 2410.
    const Bounds clear{screen.xMin + margin, camera.screen().menuHeight + margin / 2,
                       screen.xMax - margin, screen.yMax - margin / 2};
    const Vec2 point = seatOnScreen(game, seat);
    if (!clear.contains(point)) {
      // Pulls the seat towards the focus. With the focus at x 800, a seat at 1800 goes to 1400 and
      // then to 1000, which is clear.
      dragView(game, camera.focus() - point);
    } else if (camera.isZoomedOut()) {
      // Zooming waits until the seat is clear, because the double tap has to land on it. The next
      // round checks the position again, as the zoom moves the view.
      game.doubleTap(point);
    } else {
      return testing::AssertionSuccess();
    }
  }
  return outcome(false, game, "The seat did not come into view");
}

testing::AssertionResult tapSeat(GameDriver& game, int seat) {
  if (game.context().screen.isTV) return pressSeat(game, seat);
  if (auto inView = bringIntoView(game, seat); !inView) return inView;
  game.tap(seatOnScreen(game, seat));
  game.run(800ms);
  // Success means that the tap was made, not that a question opened; openSeat checks that.
  return testing::AssertionSuccess();
}

testing::AssertionResult openSeat(GameDriver& game, int seat) {
  const ShowingGate& showing = game.context().showing;
  // The first touch may go to a can that lies on the seat.
  for (int attempt = 0; attempt < 5 && !showing.hasQuestionPopUpOpen(); ++attempt) {
    if (auto tapped = tapSeat(game, seat); !tapped) return tapped;
    // The result can be dropped: a pop-up that stays open makes the next round's waitForSeats
    // fail, or the check after the loop.
    if (!showing.hasQuestionPopUpOpen()) closeHostPopup(game);
  }
  // Any open question ends the loop, but one that belongs to another seat fails here.
  return outcome(showing.hasQuestionPopUpOpen() == seat, game, "The seat's question did not open");
}

}  // namespace vantoro
