#include <fmt/format.h>

#include "ads/ads.hpp"
#include "ads/nativeAdverts/bigScreens.hpp"
#include "app/modules/modules.hpp"
#include "platform/display/tileMap.hpp"
#include "platform/services/nativeAdverts.hpp"
#include "screenshots/tour.hpp"
#include "support/advertPartnerStandIn.hpp"
#include "support/gameServerStandIn.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"
#include "venue/venueScene.hpp"

// The venue's big screens with a native advert and the house panel, their pop-up for either, and
// the native-advert partner's advert on a billboard.

namespace vantoro {
namespace {

using Event = NativeAdvertService::Event;

/// The plug-in has an advert for the first of three placements. A television uses no plug-in: its
/// screens show the house panel.
TEST_P(Tour, BigScreens) {
  AdvertPartnerStandIn partner;
  GameDriver& game =
      start({.settings = Json::object(
                 {{"fbPlacementIDs", Json::array({"p1", "p2", "p3"})},
                  {"probeHost", fmt::format("127.0.0.1:{}", partner.loopback().port())}}),
             .prepare = [](FakeServices& fakes) { fakes.nativeAdverts.available = true; }});
  startSavedGame(game, {.seatsFilled = 30});
  game.run(3s);
  FakeNativeAdverts& sdk = game.fakes.nativeAdverts;
  sdk.emit({.phase = Event::Phase::init});
  sdk.emit({.phase = Event::Phase::show,
            .placementId = "p1",
            .coverUrl = partner.coverUrl(),
            .coverWidth = AdvertPartnerStandIn::coverWidth,
            .coverHeight = AdvertPartnerStandIn::coverHeight,
            .title = "Encore Night",
            .body = "A live quiz show every Friday, with the whole venue playing along.",
            .callToAction = "Get the show"});
  game.run(3s);

  auto& bigScreens = dynamic_cast<BigScreens&>(*game.modules().ads.fbAudienceManager);
  if (!isTelevision()) {  // There the camera keeps to the cursor.
    Theatre& theatre = venueScene(game).theatre;
    const Camera& camera = theatre.camera.model();
    theatre.camera.jumpTo(
        CameraPose::showing(bigScreens.showing(1).front().picture->position(), camera.focus(), 1));
    game.run(700ms);
  }
  shoot("bigScreens");

  bigScreens.showing(1).front().picture->firePress();
  ASSERT_TRUE(game.waitFor("fbAdPopup", 1s));
  game.run(1s);
  shoot(isTelevision() ? "bigScreen-housePopup" : "bigScreen-advertPopup");
  game.tap("back");
  game.run(1s);
  if (isTelevision()) return;

  bigScreens.showing(4).front().picture->firePress();
  ASSERT_TRUE(game.waitFor("fbAdPopup", 1s));
  game.run(1s);
  shoot("bigScreen-housePopup");
}

TEST_P(Tour, PartnerBillboard) {
  if (isTelevision()) return;  // Televisions do not ask the partner.
  GameServerStandIn server;
  AdvertPartnerStandIn partner;
  Json settings = server.settings();
  settings.merge(partner.settings());
  GameDriver& game = start({.settings = settings});
  startSavedGame(game, {.seatsFilled = 30});
  Theatre& theatre = venueScene(game).theatre;
  ASSERT_TRUE(game.runUntil([&] { return !theatre.adverts.panels().empty(); }, 10s));
  const Camera& camera = theatre.camera.model();
  theatre.camera.jumpTo(CameraPose::showing(theatre.adverts.panels().front().imageObj->position(),
                                            camera.focus(), 1));
  game.run(700ms);
  shoot("partnerBillboard");
}

}  // namespace
}  // namespace vantoro
