#include <fmt/format.h>

#include <set>

#include "ads/ads.hpp"
#include "app/modules/modules.hpp"
#include "player/shell.hpp"
#include "screenshots/tour.hpp"
#include "support/charityStandIn.hpp"
#include "support/contentStoreStandIn.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"
#include "venue/venueScene.hpp"

namespace vantoro {
namespace {

std::optional<BillboardAdRecord> nextTradedAdvert(Ads& ads) {
  std::optional<BillboardAdRecord> given;
  ads.billboardTradedAd->getAd(
      [&given](std::optional<BillboardAdRecord> advert) { given = advert; });
  return given;
}

/// The ad tokens that come with the game over their slots of the energy bar, and an energy advert
/// asked for on a machine that has none to show.
TEST_P(Tour, AdTokensAndNoAdvert) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 30, .credits = 700});
  game.run(2s);
  EXPECT_EQ(game.findAll("AdToken_05").size(), 2);
  shoot("ad-tokens");
  // A television without the advert plug-in offers no adverts, so none is asked for.
  if (isTelevision()) return;

  game.modules().shell.showAd(AdType::zorbit);
  ASSERT_TRUE(game.runUntil([&] { return !game.alertText().empty(); }, 5s));
  game.run(500ms);
  shoot("no-energy-advert");
}

/// House, traded and charity adverts on the billboards, from the stand-ins, and the pop-up of a
/// tapped traded advert.
TEST_P(Tour, BillboardsAndTheirPopup) {
  ContentStoreStandIn store;
  CharityStandIn charity;
  Json settings = charity.lieOn(store);
  settings.set("pubAdMaxTime", 8);
  GameDriver& game = start({.settings = settings});
  startSavedGame(game, {.seatsFilled = 40});
  Theatre& theatre = venueScene(game).theatre;
  const auto& panels = theatre.adverts.panels();
  const auto showing = [&](std::string_view picture) -> const AdvertPanel* {
    for (const AdvertPanel& panel : panels) {
      if (panel.imageObj->pictureName() == picture) return &panel;
    }
    return nullptr;
  };
  const auto kindOf = [](std::string_view picture) -> std::string {
    if (picture.starts_with("ad_")) return "house";
    if (picture == CharityStandIn::billboardPicture) return "charity";
    if (picture == ContentStoreStandIn::lanternPoster ||
        picture == ContentStoreStandIn::orchardPoster) {
      return "traded";
    }
    return "";
  };
  // Each kind as it first comes round, close up; a television keeps the camera to the cursor.
  CameraRig& camera = theatre.camera;
  std::set<std::string> shot;
  for (int tick = 0; tick < 150 && shot.size() < 3; ++tick) {
    game.run(2s);
    for (const AdvertPanel& panel : panels) {
      const std::string kind = kindOf(panel.imageObj->pictureName());
      if (kind.empty() || !shot.insert(kind).second || isTelevision()) continue;
      camera.jumpTo(CameraPose::showing(panel.imageObj->position(), camera.model().focus(), 1));
      game.run(700ms);
      shoot(fmt::format("billboards-{}", kind));
      break;
    }
  }
  EXPECT_EQ(shot.size(), 3U);
  theatre.adverts.stopRotation();
  camera.jumpTo(camera.model().wholeVenueView());
  game.run(1s);
  shoot("billboards-venue");

  const AdvertPanel* traded = showing(ContentStoreStandIn::lanternPoster);
  if (!traded) traded = showing(ContentStoreStandIn::orchardPoster);
  // A television's remote reaches the billboards through its cursor; here the pop-up is opened as a
  // tap would.
  if (traded && !isTelevision()) {
    traded->imageObj->firePress();
  } else {
    game.modules().ads.pubAdPopup->show(
        nextTradedAdvert(game.modules().ads).value_or(BillboardAdRecord{}));
  }
  game.run(1500ms);
  ASSERT_TRUE(game.shows("pubAdButton"));
  shoot("billboard-popup");

  // On its way out the panel slides over the venue, already clear of the dim.
  game.press("back");
  game.run(120ms);
  shoot("billboard-popup-leaving");
}

}  // namespace
}  // namespace vantoro
