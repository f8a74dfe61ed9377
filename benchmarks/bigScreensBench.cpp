// The venue's big screens: the frames in which a placement takes its new advert, and the frames of
// a full house whose billboards and big screens all show adverts, each drawn.

#include <fmt/format.h>

#include "ads/ads.hpp"
#include "ads/nativeAdverts/bigScreens.hpp"
#include "frameTimes.hpp"
#include "platform/net/http.hpp"
#include "platform/platform.hpp"
#include "platform/render/renderer.hpp"
#include "support/advertPartnerStandIn.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"
#include "venue/venueScene.hpp"

namespace vantoro {
namespace {

using Event = NativeAdvertService::Event;

constexpr int allSeats = 360;
constexpr Milliseconds frameBudget{1000.0 / 60};
/// A new cover is fetched, waits a second and is drawn.
constexpr Milliseconds refreshSpan = 2500ms;

/// A full house on a device with the native-advert plug-in, whose three placements show covers.
struct BigScreenHouse {
  BigScreenHouse()
      : game({.seatsFilled = allSeats, .adjust = [](Player& player) { player.showedWinScreen(); }},
             {.device = "phone",
              .window = Vec2{720, 1152},
              .settings = Json::object(
                  {{"fbPlacementIDs", Json::array({"p1", "p2", "p3"})},
                   {"probeHost", fmt::format("127.0.0.1:{}", partner.loopback().port())}}),
              .prepare = [](FakeServices& fakes) { fakes.nativeAdverts.available = true; }}),
        renderer(game.enableDrawing()) {
    game.run(3s);
    game.fakes.nativeAdverts.emit({.phase = Event::Phase::init});
    for (const char* placement : {"p1", "p2", "p3"}) show(placement);
    game.run(3s);
  }

  /// What the plug-in answers to a refresh.
  void show(const std::string& placement) {
    game.fakes.nativeAdverts.emit({.phase = Event::Phase::show,
                                   .placementId = placement,
                                   .coverUrl = partner.coverUrl(),
                                   .coverWidth = AdvertPartnerStandIn::coverWidth,
                                   .coverHeight = AdvertPartnerStandIn::coverHeight,
                                   .title = "Encore Night"});
  }
  BigScreens& screens() { return dynamic_cast<BigScreens&>(*game.modules().ads.fbAudienceManager); }
  /// Brings the first screens into view, whose pictures are then drawn.
  void lookAtScreens() {
    const Vec2 first = screens().showing(1).front().picture->position();
    venueScene(game).theatre.camera.jumpTo(
        CameraPose::showing(first, game.visibleBounds().center(), 0.5));
    game.run(1s);
    renderer.draw(game.scope().now());
  }

  AdvertPartnerStandIn partner;
  ReadyGame game;
  Renderer& renderer;
};

/// The game's own work in the worst frame of a refresh, with the camera on the screens: at most
/// 4 ms. A frame's own work is its step and the building of its picture; handing that to the
/// graphics driver is not counted. The tick of the refresh timer, with the plug-in's answer that
/// sends for the cover, counts as one frame, and every frame after it as its own, up to the one
/// that draws the cover and the first that shows it. The network's time is not the game's: each
/// frame starts once the answers it is to take have arrived.
void bigScreensRefresh(benchmark::State& state) {
  BigScreenHouse house;
  house.lookAtScreens();
  std::vector<WorstFrame> refreshes;
  int placement = 0;
  for ([[maybe_unused]] auto turn : state) {
    WorstFrame& worst = refreshes.emplace_back();
    worst.add(timeSpentOn([&] {
                house.screens().refresh();
                house.show(fmt::format("p{}", placement++ % 3 + 1));
              }),
              0);
    for (Milliseconds start = house.game.scope().now();
         house.game.scope().now() - start < refreshSpan;) {
      house.game.platform().http.waitForAnswers(house.game.networkPatience);
      worst.add(timeSpentOn([&] {
                  house.game.step();
                  house.renderer.build(house.game.scope().now());
                }),
                0);
      house.renderer.submit();
    }
  }
  reportWorstFrames(state, "refresh", refreshes);
}

/// Every billboard and big screen filled, the camera panning over the whole house: 99 % of the
/// frames, game and drawing, within 16.7 ms.
void fullVenueWithAdverts(benchmark::State& state) {
  BigScreenHouse house;
  AdvertPanels& panels = venueScene(house.game).theatre.adverts;
  std::size_t before = 0;
  do {
    before = panels.panels().size();
    panels.placeBillboardAdvert(
        BillboardAdRecord{.filename = "images/norvelt_200.png", .isDefaultAd = true});
  } while (panels.panels().size() > before);
  const Vec2 center = house.game.visibleBounds().center();
  house.game.touchDown(center);
  std::vector<Milliseconds> frames;
  double angle = 0;
  for ([[maybe_unused]] auto frame : state) {
    angle += 0.05;
    frames.push_back(timeOf([&] {
      house.game.touchMove(center + Vec2(std::sin(angle), std::sin(2 * angle)) * 600);
      house.renderer.draw(house.game.scope().now());
    }));
  }
  const auto within =
      std::ranges::count_if(frames, [](Milliseconds time) { return time <= frameBudget; });
  state.counters["within_16_7ms_pct"] = 100.0 * static_cast<double>(within) / frames.size();
  state.counters["median_ms"] = median(frames).count();
  state.counters["billboards"] = static_cast<double>(panels.panels().size());
}

BENCHMARK(bigScreensRefresh)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(fullVenueWithAdverts)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoro
