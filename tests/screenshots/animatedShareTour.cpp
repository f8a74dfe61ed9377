#include "platform/desktop/desktopServices.hpp"
#include "platform/files/diskFile.hpp"
#include "screenshots/tour.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

// The share chooser after a picture question, with the still and the animated picture side by
// side, or stacked when it opened in landscape, and the animated one dimmed, as this device has no
// recorder.
TEST_P(Tour, ShareChooser) {
  if (isTelevision()) return;
  GameDriver& game = start(pictureEdition());
  startSavedGame(game, {});
  ASSERT_TRUE(openSeat(game, 1));
  ASSERT_TRUE(chooseAnswer(game, rightAnswer(game)));
  ASSERT_TRUE(game.waitFor("shareButton"));
  game.run(1s);
  game.tap("shareButton");
  ASSERT_TRUE(game.waitFor("stillPanel"));
  shoot("share-chooser");
  game.turn();
  game.run(500ms);
  shoot("share-chooser-turned");
}

// On an iPhone, held as this case's window is: the recording's preview above the share button as
// it starts to shrink, and the chooser with a button a service and the recording playing.
TEST_P(Tour, AnimatedShare) {
  if (GetParam().name != "phone" && GetParam().name != "landscape") return;
  const TemporaryFolder home;
  TestOptions options = pictureEdition();
  options.addServices = [&](Platform& platform) {
    addDesktopServices(platform, {.picturesFolder = home.path() / "Pictures",
                                  .copyToClipboard = [](const std::string&) { return true; }});
  };
  GameDriver& game = startAs("iphone", options);
  startSavedGame(game, {.seatsFilled = 2});
  ASSERT_TRUE(openSeat(game, 3));
  ASSERT_TRUE(chooseAnswer(game, rightAnswer(game)));
  ASSERT_TRUE(game.waitFor("animatedPreview", 10s));
  game.run(1s);
  shoot("gif-preview");
  game.run(8s);
  game.tap("shareButton");
  ASSERT_TRUE(game.waitFor("default"));
  game.run(1s);
  shoot("share-chooser-iphone");
}

}  // namespace
}  // namespace vantoro
