// What the renderer costs for scenes like the game's heaviest, apart from the game itself.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "frameTimes.hpp"
#include "platform/display/tileMap.hpp"
#include "platform/render/offscreenContext.hpp"
#include "platform/render/renderer.hpp"
#include "support/stageRig.hpp"

namespace vantoro {
namespace {

// Screen and canvas have the same proportions, so one canvas unit is 0.45 of a screen pixel both
// ways: 1600 * 0.45 = 720 and 2560 * 0.45 = 1152.
constexpr Vec2 canvas{1600, 2560};
constexpr Vec2 screen{720, 1152};
constexpr double zoomedOut = 0.4;
constexpr double closeUp = 2.5;

void addSeatRow(Group& house, const ImageSheet& sheet, Vec2 start, int firstSeat) {
  constexpr int seatsInRow = 6;
  auto row = house.add<Group>({.position = start});
  for (int index = 0; index < seatsInRow; ++index) {
    const int seat = firstSeat + index;
    const Vec2 place(110 * index, 0);
    auto chair = row->add<Image>({.frame = sheet.frame("chair_purple"), .position = place});
    chair->setScale(0.4);
    // The seat number is the hue, so no two chairs in the house share a filter value.
    chair->setFilter(HueFilter{static_cast<double>(seat)});
    // Keeps the chair behind the people and labels that earlier seats have already put in the row.
    chair->toBack();
    row->add<Image>(
           {.frame = sheet.frame(fmt::format("people{}a", 1 + seat % 17)), .position = place})
        ->setScale(0.4);
    row->add<Text>({.text = fmt::format("A{}", seat),
                    .font = "OpenSans-Bold",
                    .fontSize = 34,
                    .position = place + Vec2(0, 40),
                    .outlineWidth = 3});
  }
}

/// 360 chairs, people and labels on the tile map, all of which fit the screen when zoomed out.
Ref<Group> addHouse(StageRig& rig, double zoom) {
  auto house = rig.root.add<Group>({.position = canvas / 2});
  house->setScale(zoom);
  auto tiles = house->add<TileMap>({.file = "map.json"});
  // Centres the map on the house's origin, so that a zoom leaves its middle at the centre of the
  // canvas.
  tiles->setPosition(-tiles->size() / 2);
  const auto sheet = rig.stage.loadSheet("images/texUnique.png");
  for (int row = 0; row < 60; ++row) {
    // Five rows make a block and three blocks stand side by side. Row 37 is the third row of block
    // 7, which is the middle one of the third line of blocks, so it starts at (-270, -2400 + 2100
    // + 300) = (-270, 0) with seat 222.
    const int block = row / 5;
    const int blockRow = block / 3;
    addSeatRow(*house, *sheet,
               Vec2(-1200 + 930 * (block % 3), -2400 + 1050 * blockRow + 150 * (row % 5)), 6 * row);
  }
  return house;
}

// Must come after the house to lie over it. The dark sheet and the picture cover the whole canvas
// but are translucent, so the house still shows through them.
void addPanels(StageRig& rig) {
  rig.root.add<Rect>({.size = canvas, .position = canvas / 2, .color = Color::black(0.6)});
  rig.root.add<Image>({.file = "images/load.png", .size = canvas, .position = canvas / 2})->alpha =
      0.3;
  for (int index = 0; index < 5; ++index) {
    auto panel =
        rig.root.add<Container>({.size = {1400, 400}, .position = {800, 350 + 460 * index}});
    // Larger than its 1400 by 400 container on every side, so the panel has a clipped,
    // normal-mapped fill from edge to edge.
    panel->add<Rect>({.size = {1500, 1500},
                      .color = Color::bytes(158, 0, 93),
                      .fill = NormalMapFill{"images/crackle_01_1024_n.png"}});
    panel->add<Text>({.text = "Which instrument has forty-seven strings and seven pedals?",
                      .fontSize = 90,
                      .width = 1300,
                      .align = TextAlign::center});
  }
}

void drawScene(benchmark::State& state, double zoom, bool hasPanels) {
  // Comes before the rig and the renderer, and so outlives them: they are destroyed in reverse
  // order while the context still exists.
  const auto context = OffscreenContext::create(screen);
  if (!context) return state.SkipWithError("no graphics");
  StageRig rig(canvas, screen);
  // Set before addHouse() and addPanels() ask for their images.
  rig.stage.setImageSuffix("@2x");
  Renderer renderer(rig.stage);
  const auto house = addHouse(rig, zoom);
  if (hasPanels) addPanels(rig);

  // Moves the house by 0.7 canvas units, about a third of a screen pixel, so that no build repeats
  // the frame before it. The panels stay still.
  const auto panAndBuild = [&] {
    house->x += 0.7;
    return renderer.build(0ms).drawCalls;
  };
  measureFrames(state, renderer, panAndBuild, "build");
}

BENCHMARK_CAPTURE(drawScene, zoomedOut, zoomedOut, false)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawScene, closeUp, closeUp, false)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawScene, underPanels, closeUp, true)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoro
