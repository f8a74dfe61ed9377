/*
 * Photographs the venue in its various states: welcome, seats, whole house, friends and adverts,
 * gallery, win and debug panel. Most cases load a save, change the player directly, and reload the
 * scene so that the venue is built from the changed state. The camera is then placed, usually by
 * lookAt, and the game run for a while before the picture.
 */
#include "overlay/overlay.hpp"
#include "platform/display/tileMap.hpp"
#include "platform/files/files.hpp"
#include "platform/json/json.hpp"
#include "player/shell.hpp"
#include "questions/bank/questionManager.hpp"
#include "screenshots/tour.hpp"
#include "server/server.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/showingGate.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"
#include "venue/venueScene.hpp"

namespace vantoro {
namespace {

// Waits for the seats, jumps to the close-up of the seat's block and puts the cursor on the seat
// itself. It returns void because ASSERT_TRUE can only be used in such a function.
void lookAt(GameDriver& game, int seatNumber) {
  ASSERT_TRUE(waitForSeats(game));
  const SeatRecord& seat = game.player().seating.seat(seatNumber);
  CameraRig& camera = venueScene(game).theatre.camera;
  camera.jumpTo(camera.model().closeUpOf(seat.blockNumber));
  game.modules().overlay->mouseCursor.forceSeatPosition(seat.blockNumber, seat.row, seat.col);
  game.run(700ms);
}

TEST_P(Tour, VenueWelcome) {
  GameDriver& game = start();
  ASSERT_TRUE(game.runUntil([&] { return game.context().showing.hasInfoPopupOpen(); }));
  game.run(4s);
  shoot("venue-welcome");
  ASSERT_TRUE(passWelcome(game));
  shoot("venue-firstBlock");
}

TEST_P(Tour, VenueSeats) {
  GameDriver& game = start();
  // A bank that has no question for one seat of block 1.
  const std::string bankFile = questionBankFile(Language::en);
  // The bank is copied question by question. Its size counts those already copied, so 3 is reached
  // at the fourth question, and that one alone has its q replaced.
  Json bank = Json::array();
  for (Json question :
       Json::parseOrNull(game->files.read(bankFile, Directory::resources).value_or("")).items()) {
    bank.append(bank.size() == 3 ? question.set("q", "X") : question);
  }
  // Read from the resources but written to the documents, so the shipped bank stays as it is. This
  // comes before the save is loaded.
  ASSERT_TRUE(game->files.write(bankFile, bank.dump(), Directory::documents));
  startSavedGame(game, {.seatsFilled = 6});
  Player& player = game.player();
  // Gives neighbouring seats different histories for one picture: 7 is marked right, 9 has one
  // wrong mark, 10 has two, 11 was last timed two hours ago and 12 is noted as asked.
  player.prevA[7].markRight(1);
  player.prevA[9][1] = player.prevA[10][1] = player.prevA[10][2] = Mark::wrong;
  player.prevT[11] = game.context().clock.utcSecond() - 2h;
  player.askedSeats["A"] = player.seating.seat(12).name;
  game.modules().shell.reloadScene();
  game.run(1500ms);
  shoot("venue-seats");

  ASSERT_TRUE(waitForSeats(game));
  game.tap(seatOnScreen(game, 10));
  game.run(450ms);
  shoot("venue-spotlight");
}

TEST_P(Tour, VenueHouse) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 130});
  CameraRig& camera = venueScene(game).theatre.camera;
  camera.jumpTo(camera.model().wholeVenueView());
  game.run(700ms);
  shoot("venue-house");

  // The seat is looked up by its place, and only its number is passed on, since lookAt finds the
  // block again from that.
  lookAt(game, game.player().seating.find(11, 2, 3)->number);
  shoot("venue-lockedBlock");
}

TEST_P(Tour, VenueFriendsAndAdverts) {
  GameDriver& game = start({.settings = Json::object({{"fbPlacementIDs", Json::array({"one"})}})});
  startSavedGame(game, {.seatsFilled = 40});
  // The photo files are put in place before the activity is emitted, under the same ids that the
  // events carry.
  for (const char* id : {"1", "2"}) {
    ASSERT_TRUE(game->files.copy("images/UI_Cheevo_Ondrela_Crowd.png", Directory::resources,
                                 friendPhotoFile(id), Directory::documents));
  }
  game.modules().server.events.friendsActivity.emit(
      {{.facebookID = "1", .seatNumber = 38, .wasRight = true},
       {.facebookID = "2", .seatNumber = 45}});
  Theatre& theatre = venueScene(game).theatre;
  // Fills up to four panels, counting those already there: with one present, three are added. It
  // also makes sure that front() below has a panel to return.
  while (theatre.adverts.panels().size() < 4) {
    theatre.adverts.placeBillboardAdvert(
        BillboardAdRecord{.filename = "images/norvelt_200.png", .isDefaultAd = true});
  }
  lookAt(game, 42);
  game.run(2s);
  shoot("venue-friends");
  if (isTelevision()) return;  // There the camera keeps to the cursor.

  const auto shootAround = [&](std::string_view name, Vec2 point) {
    // The model is read anew on every call, so each jump starts from the focus the camera has by
    // then.
    const Camera& camera = theatre.camera.model();
    theatre.camera.jumpTo(CameraPose::showing(point, camera.focus(), 1));
    game.run(700ms);
    shoot(name);
  };
  shootAround("venue-poster", theatre.adverts.panels().front().imageObj->position());
  shootAround("venue-bigScreen", theatre.map->map().objects("Billboards").front().position);
}

TEST_P(Tour, VenueGallery) {
  GameDriver& game = start(editionWithGallery());
  startSavedGame(game,
                 {.seatsFilled = 10, .adjust = [](Player& player) { player.purchaseImage(2); }});
  // Seat 6 is among the favourites because lookAt goes there next, which brings its block into the
  // picture.
  for (const int seat : {1, 6}) game.player().toggleFavourite(seat);
  game.modules().shell.reloadScene();
  lookAt(game, 6);
  game.run(2s);
  shoot("venue-hearts");
  venueScene(game).theatre.gallery.signs().front()->firePress();
  game.run(1500ms);
  shoot("venue-gallery");
}

// Where a number stands on its seat, the row in front and the seat's own heart stand close to it.
TEST_P(Tour, VenuePictureRows) {
  GameDriver& game = start(editionWithGallery());
  startSavedGame(game, {.seatsFilled = 16});
  Player& player = game.player();
  // Clears the first eight of the 16 filled seats, then gives three of them wrong marks: both on
  // 5, the first on 6 and the second on 7.
  for (int seat = 1; seat <= 8; ++seat) player.prevA[seat] = {};
  player.prevA[5][1] = player.prevA[5][2] = player.prevA[6][1] = player.prevA[7][2] = Mark::wrong;
  player.toggleFavourite(6);
  player.purchaseImage(7);
  game.modules().shell.reloadScene();
  lookAt(game, 6);
  game.run(2s);
  shoot("venue-pictureRows");
}

TEST_P(Tour, VenueWin) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 359});
  lookAt(game, 360);
  // The save stops one seat short, at 359, and this marks seat 360 right; the reload then opens
  // the venue with it answered.
  game.player().prevA[360].markRight(1);
  game.modules().shell.reloadScene();
  game.run(2s);
  shoot("venue-winOpening");
  // Runs on from the first picture, so the second is taken six seconds after the reload.
  game.run(4s);
  shoot("venue-win");
}

TEST_P(Tour, VenueDebugPanel) {
  GameDriver& game = start({.settings = Json::object({{"isDebug", true}})});
  startSavedGame(game, {.seatsFilled = 12});
  const Bounds screen = game.visibleBounds();
  // A single drag along the screen's edge and back: on a screen from 0 to 1000 across, the finger
  // goes down at 980, moves to 20 and lifts at 980.
  game.touchDown({screen.xMax - 20, screen.yMax - 20});
  game.touchMove({screen.xMin + 20, screen.yMax - 20});
  game.touchUp({screen.xMax - 20, screen.yMax - 20});
  EXPECT_TRUE(game.shows("debugPanel"));
  shoot("venue-debugPanel");
}

}  // namespace
}  // namespace vantoro
