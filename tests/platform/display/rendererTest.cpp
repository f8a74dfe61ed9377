/*
 * Draws small scenes offscreen and compares chosen pixels with colours worked out by hand. The
 * fixture makes a graphics context, then a renderer for the stage; a test fills root, and
 * expectSpots draws a frame, reads it back and compares. Screen and canvas are both 200 by 200, so
 * a place in the scene is the same pixel in the result. Since every such check is a frame of its
 * own, the number and order of checks matter wherever a result takes more than one frame to
 * arrive.
 */
#include "platform/render/renderer.hpp"

#include <gmock/gmock.h>

#include "platform/display/snapshot.hpp"
#include "platform/display/texture.hpp"
#include "platform/display/tileMap.hpp"
#include "platform/render/material.hpp"
#include "platform/render/offscreenContext.hpp"
#include "support/stageRig.hpp"

namespace vantoro {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};
constexpr Color black = Color::black();
constexpr Color white = Color::white();
constexpr Vec2 screen{200, 200};
constexpr Vec2 middle = screen / 2;

class RendererTest : public testing::Test, public StageRig {
protected:
  struct Spot {
    int x;
    int y;
    Color color;
  };

  RendererTest() : StageRig(screen, screen) {}

  void SetUp() override {
    // Creating the context may fail; stopping here keeps the renderer from being made without one.
    ASSERT_TRUE(context);
    renderer.emplace(stage);
    // Red and green above, blue and white below, 8 pixels each: a flip, a swap of axes or a wrong
    // crop shows up as a wrong colour.
    addResource("quarters.png", png(16, 16, [](int x, int y) {
                  return y < 8 ? (x < 8 ? red : green) : (x < 8 ? blue : white);
                }));
  }

  Pixels draw() {
    renderer->draw(0ms);
    return renderer->readBack();
  }
  // Static and given its pixels, so that captures and copies can be checked as well as the
  // window's frame.
  static void expectSpots(const Pixels& pixels, std::initializer_list<Spot> spots) {
    for (const auto& [x, y, color] : spots) {
      for (const auto channel : {&Color::r, &Color::g, &Color::b}) {
        // The tolerance is about 15 of 255 steps, which leaves room for gradients, smoothing and
        // JPEG. Alpha is not compared.
        EXPECT_NEAR(pixels.at(x, y).*channel, color.*channel, 0.06) << "at " << x << ", " << y;
      }
    }
  }
  void expectSpots(std::initializer_list<Spot> spots) { expectSpots(draw(), spots); }

  // Declared before the renderer, so that the renderer is destroyed while its context still
  // exists.
  std::unique_ptr<OffscreenContext> context = OffscreenContext::create(screen);
  std::optional<Renderer> renderer;
};

TEST_F(RendererTest, DrawsShapesWithSmoothEdges) {
  root.add<Rect>({.size = {100, 20},
                  .anchor = {0, 0},
                  .fill = Gradient{red, blue, Gradient::Direction::right}});
  root.add<Rect>({.size = {40, 40}, .position = {150.5, 20}, .cornerRadius = 15});
  auto ring = root.add<Circle>({.radius = 20, .position = {30, 60}, .color = white.withAlpha(0.5)});
  ring->strokeWidth = 4;
  ring->strokeColor = green;
  root.add<Polygon>(
      {.points = {{0, 0}, {30, 40}, {60, 0}, {60, 60}, {0, 60}}, .position = {100, 100}});
  root.add<Line>({.points = {{0, 180}, {50, 180}, {50, 140}}, .color = red, .strokeWidth = 6});
  // The rounded rect starts at 130.5, so pixel 130 is half covered and grey, while 132, 2 lies
  // outside its corner. The ring's stroke straddles the radius: 30 + 20 = 50. The polygon's notch
  // reaches down to 140, so 130, 110 is empty and 130, 150 is filled. The line's corner is sharp
  // enough to cover 52, 182, and its inside stays empty.
  expectSpots({{1, 10, red},
               {98, 10, blue},
               {132, 2, black},
               {130, 20, Color::grey(0.5)},
               {30, 60, Color::grey(0.5)},
               {50, 60, green},
               {130, 110, black},
               {105, 130, white},
               {130, 150, white},
               {52, 182, red},
               {25, 160, black}});
}

TEST_F(RendererTest, DrawsTrimmedFramesTiledFillsAndFilters) {
  // The frame is 8 pixels square but stands for a picture of 16 by 16 in which it begins at x 8.
  // Drawn 40 wide, its green fills 20 to 40 across and 0 to 20 down, and the rest stays empty.
  addResource("quarters.json", R"({"frames": [{"name": "green", "x": 8, "width": 8, "height": 8,
    "sourceX": 8, "sourceWidth": 16, "sourceHeight": 16}]})");
  root.add<Image>({.frame = stage.loadSheet("quarters.png")->frame("green"),
                   .size = Vec2(40, 40),
                   .anchor = {0, 0}});
  // A third of 96 makes tiles 32 wide. 72 is 8 into the third tile and 8 down, so red; 24, 74 is
  // in the right half of the first and 24 down, so white.
  root.add<Rect>(
      {.size = {96, 32},
       .position = {0, 50},
       .anchor = {0, 0},
       .fill = ImageFill{.file = "quarters.png", .repeats = true, .scale = {1.0 / 3, 1}}});
  const auto addFiltered = [&](double x, Filter filter) {
    root.add<Image>({.file = "quarters.png", .position = {x, 100}, .anchor = {0, 0}})
        ->setFilter(std::move(filter));
  };
  addFiltered(0, HueFilter{120});
  // One block of 16 covers the whole picture, so it shows the average: two of the four quarters
  // have red in them, two green and two blue, which gives half of each.
  addFiltered(20, PixelateFilter{16});
  stage.defineEffect("swap", "vec4 effect(vec2 uv) { return texture2D(u_texture, uv).bgra; }");
  addFiltered(40, CustomFilter{"swap"});
  // An effect that does not compile leaves the picture unfiltered, so red stays red.
  stage.defineEffect("broken", "nonsense");
  addFiltered(60, CustomFilter{"broken"});
  expectSpots({{30, 10, green},
               {10, 10, black},
               {30, 30, black},
               {72, 58, red},
               {24, 74, white},
               {3, 103, green},
               {23, 103, Color::grey(0.5)},
               {43, 103, blue},
               {63, 103, red}});
}

TEST_F(RendererTest, LightsOnlyTheSlopesOfANormalMap) {
  // A normal map stores a direction as (value + 1) / 2. The left half is 0, 0, 1 and faces the
  // viewer; the right half is -0.8, 0, 0.6 and leans to the left.
  addResource("relief.png", png(16, 2, [](int x, int) {
                return x < 8 ? Color{0.5, 0.5, 1} : Color{0.1, 0.5, 0.8};
              }));
  auto face = root.add<Rect>({.size = screen,
                              .position = middle,
                              .color = Color::grey(0.5),
                              .fill = NormalMapFill{"relief.png"}});
  expectSpots({{20, 20, Color::grey(0.5)}, {180, 20, Color::grey(0.7)}});
  face->setLightDirection({1, 0, 0.5});
  // Lit from the right, the slope that leans left is turned away from the light and gets darker
  // than its own 0.5.
  expectSpots({{180, 20, Color::grey(0.33)}});
}

TEST_F(RendererTest, MasksAndContainersCutTogether) {
  addResource("top.png", png(100, 100, [](int, int y) { return y < 50 ? white : black; }));
  auto window = root.add<Container>({.size = {60, 140}, .position = {100, 90}});
  window->add<Rect>({.size = screen * 2})->setMask(Mask{"top.png"});
  // The window shows 70 to 130 across and 20 to 160 down. The mask is centred on the rect, from 50
  // to 150 and 40 to 140, and is white down to 90. What remains is 70 to 130 by 40 to 90, and each
  // black spot lies just past a different limit.
  expectSpots({{100, 50, white}, {100, 100, black}, {60, 50, black}, {100, 30, black}});
  // The mask has to turn with the window. Turned back, 120, 70 is 28 above the centre and visible,
  // 80, 110 is 28 below it, and 90, 45 is 39 to the left, past the window's 30.
  window->rotation = 45;
  expectSpots({{120, 70, white}, {80, 110, black}, {90, 45, black}});
}

TEST_F(RendererTest, ASnapshotKeepsItsPictureUntilInvalidated) {
  root.add<Rect>({.size = screen, .position = middle, .color = blue});
  auto canvas = root.add<Snapshot>({.size = screen, .position = middle});
  auto dark = canvas->group().add<Rect>({.size = screen, .color = red});
  // Drawn over the red, this cuts a hole from 70 to 130 and 20 to 80, through which the blue
  // behind the snapshot shows.
  canvas->group().add<Rect>({.size = {60, 60}, .position = {0, -50}})->blendMode =
      BlendMode::exclusiveOr;
  renderer->build(0ms);  // A frame that is never submitted must not count as drawn.
  expectSpots({{100, 50, blue}, {100, 150, red}});
  // Changing a child does not redraw the snapshot: the red stays until invalidate is called.
  dark->color = green;
  expectSpots({{100, 150, red}});
  canvas->invalidate();
  expectSpots({{100, 150, green}});
  canvas->setFilter(BlurFilter{12});
  // On an edge of the hole the blur mixes green and blue about half and half; the hole's middle is
  // 30 from each edge and stays blue.
  expectSpots({{100, 50, blue}, {70, 50, {0, 0.48, 0.52}}, {100, 20, {0, 0.48, 0.52}}});
}

TEST_F(RendererTest, TilesFlipAndShowNoSeams) {
  // High bits in a tile's number flip it: 1073741825 is 2^30 + 1, tile 1 upside down, and
  // 536870914 is 2^29 + 2, tile 2 with its axes swapped. Tile 1 is the red and blue half of the
  // picture, tile 2 the green and white one, and 0 is empty.
  addResource("tiles.json", R"({"width": 3, "height": 2, "tilewidth": 8, "tileheight": 16,
    "tilesets": [{"image": "quarters.png", "columns": 2}],
    "layers": [{"type": "tilelayer", "data": [1, 1, 1073741825, 2, 536870914, 0]},
               {"type": "objectgroup", "name": "Signs", "objects": [{"x": 4, "y": 5}]}]})");
  auto tiles = root.add<TileMap>({.file = "tiles.json"});
  tiles->setScale(5);
  // At scale 5 a tile is 40 by 80. Pixels 39 and 40 are on either side of the joint between two
  // equal tiles, where a seam would show.
  expectSpots({{39, 10, red},
               {40, 10, red},
               {100, 10, blue},
               {0, 90, green},
               {45, 150, green},
               {75, 90, white},
               {100, 120, black}});
  // Columns and rows count from one, and the flip bits are taken off the number.
  EXPECT_EQ(tiles->map().tileAt(2, 2), 2);
  EXPECT_EQ(tiles->map().objects("Signs").front().position, Vec2(4, 5));
  EXPECT_TRUE(tiles->map().objects("Absent").empty());
}

TEST_F(RendererTest, BatchingKeepsTheOrderOfWhatOverlaps) {
  for (int index = 0; index < 5; ++index) {
    const Vec2 place(20 + 40 * index, 100);
    root.add<Rect>({.size = {24, 24}, .position = place, .color = blue});
    root.add<Image>({.file = "quarters.png", .position = place});
    root.add<Rect>({.size = {8, 8}, .position = place + Vec2(4, 4), .color = black});
  }
  root.add<Text>({.text = "Off the screen", .position = {900, 0}});
  // The five stacks do not touch one another, so their parts can be joined by kind into three
  // draws, but within a stack the order must hold. The text lies off the screen and must add no
  // draw.
  EXPECT_LE(renderer->build(0ms).drawCalls, 3);
  expectSpots({{170, 100, blue}, {176, 96, red}, {184, 104, black}});

  auto curtain = root.add<Rect>({.size = screen, .position = middle});
  // An opaque curtain hides everything, so its own two triangles are all that is left to draw.
  EXPECT_EQ(renderer->build(0ms).triangles, 2);
  curtain->alpha = 0.5;
  // A half transparent curtain hides nothing, so what lies below is drawn again: half white over
  // red gives 1, 0.5, 0.5.
  expectSpots({{176, 96, {1, 0.5, 0.5}}});
}

// The window draws them as points, a capture as quads: the two must agree to the pixel. (Where an
// edge runs through the middles of a row of pixels, a capture would take the row on the other
// side.)
TEST_F(RendererTest, SquarePicturesLookTheSameAsPoints) {
  addResource("disc.png", png(24, 24, [](int x, int y) {
                // A soft disc, opaque in the middle and clear at the rim, so that blending is
                // compared as well as plain colour.
                const double distance = (Vec2(x, y) / 24 - Vec2(0.5, 0.5)).length();
                return white.withAlpha(std::max(0.0, 1 - 2 * distance));
              }));
  const struct {
    const char* file;
    Vec2 position;
    double scale;
    Color tint;
  } pictures[] = {
      {"quarters.png", {20.5, 30.3}, 1, white}, {"quarters.png", {60.7, 30}, 2.5, white},
      {"quarters.png", {120, 40.4}, 1, green},  {"disc.png", {100.5, 100.6}, 1, white},
      {"disc.png", {150.3, 120.6}, 0.5, red},   {"quarters.png", {3, 190}, 2, white},
      {"quarters.png", {-4, 150}, 1.5, white},  {"disc.png", {198, -3}, 1, blue},
      {"quarters.png", {180, 60}, -1, white},   {"disc.png", {40.5, 150}, 1, Color::grey(0.5)},
  };
  for (const auto& [file, position, scale, tint] : pictures) {
    auto picture = root.add<Image>({.file = file, .position = position, .color = tint});
    picture->setScale(scale);
  }
  root.children().back()->alpha = 0.5;
  // Ten pictures, less one with a negative scale and two whose centres are off the screen, at x -4
  // and y -3.
  EXPECT_EQ(renderer->build(0ms).sprites, 7);  // Not the mirrored one, nor those centred outside.
  const Pixels points = draw();
  const Pixels quads = stage.captureScreen().texture->pixels();
  int differences = 0;
  for (int y = 0; y < points.height; ++y) {
    for (int x = 0; x < points.width; ++x) {
      const Color point = points.at(x, y);
      const Color quad = quads.at(x, y);
      const double worst = std::max(
          {std::abs(point.r - quad.r), std::abs(point.g - quad.g), std::abs(point.b - quad.b)});
      // One step of 255 may differ through rounding, two may not.
      differences += worst > 1.5 / 255 ? 1 : 0;
    }
  }
  EXPECT_EQ(differences, 0);
  // Two equal pictures could both be wrong, so one of them is also checked against known colours
  // around its centre at 20.5, 30.3.
  expectSpots(points, {{16, 26, red}, {24, 26, green}, {16, 34, blue}, {24, 34, white}});
}

TEST_F(RendererTest, TextStaysSharpAndOutlivesAFullAtlas) {
  auto text = root.add<Text>({.text = "I",
                              .font = "OpenSans-Bold",
                              .fontSize = 10,
                              .position = middle,
                              .outlineWidth = 0.5,
                              .outlineColor = red});
  // Size 10 at scale 20 is a letter of 200 pixels with an outline 0.5 * 20 = 10 wide.
  text->setScale(20);
  const Pixels first = draw();
  expectSpots(first, {{100, 100, white}, {120, 100, red}, {130, 100, black}});
  int softPixels = 0;
  for (int x = 0; x < first.width; ++x) {
    softPixels += first.at(x, 100).g > 0.1 && first.at(x, 100).g < 0.9 ? 1 : 0;
  }
  // Along this row only the white of the letter has any green in it, so soft pixels can come from
  // its two edges alone. A small letter enlarged twenty times would blur over many more.
  EXPECT_LE(softPixels, 4);

  text->setText("ABCDEFGH");
  // Eight letters at sixteen outline widths ask for 8 * 16 = 128 large glyphs, more than one atlas
  // is to hold.
  for (int step = 1; step <= 16; ++step) {
    text->outlineWidth = 0.1 * step;
    renderer->draw(0ms);
  }
  text->setText("I");
  text->outlineWidth = 0.5;
  // The first letter has to be made anew exactly as it was, so the bytes are compared and not just
  // a few spots.
  EXPECT_EQ(draw().data, first.data);
}

TEST_F(RendererTest, CapturesAreSavedAndShownTheRightWayUp) {
  auto group = root.add<Group>({.position = middle});
  auto picture = group->add<Image>({.file = "quarters.png", .size = Vec2(64, 64)});
  const Capture still = stage.capture(*picture);
  EXPECT_EQ(still.bounds, Bounds::around(middle, {64, 64}));
  // The capture must keep its own pixels, as what it shows is gone before it is saved.
  group->remove();
  for (const char* name : {"still.png", "still.jpg"}) {
    ASSERT_TRUE(stage.save(still, name));
    const Owned<Image> shown =
        root.add<Image>({.file = name, .anchor = {0, 0}, .directory = Directory::documents});
    // The picture is 64 units square at the top left, so red above blue proves that neither saving
    // nor loading turned it over, and 90, 90 is outside it.
    expectSpots(stage.captureScreen().texture->pixels(),
                {{8, 8, red}, {8, 56, blue}, {90, 90, black}});
  }
  // A name that leads out of the folder is refused.
  EXPECT_FALSE(stage.save(still, "../outside.png"));
}

// A recorder's copy of the frame: drawn at once until frames are presented, then taken from the
// next one without the layers above the game, even when they hide it all, and read back a frame
// later, the right way up.
TEST_F(RendererTest, ACopyOfTheNextFrameLeavesOutTheLayersAboveTheGame) {
  root.add<Rect>({.size = {200, 100}, .anchor = {0, 0}, .color = red});
  root.add<Rect>({.size = {200, 100}, .position = {0, 100}, .anchor = {0, 0}, .color = blue});
  const auto expectHalves = [](const Pixels& pixels) {
    ASSERT_EQ(pixels.width, 50);
    ASSERT_EQ(pixels.height, 50);
    // The copy is a quarter of the screen's size each way, so the border between red and blue at
    // 100 falls on 25.
    expectSpots(pixels, {{5, 5, red}, {45, 20, red}, {5, 30, blue}, {45, 45, blue}});
  };
  const Capture drawnAtOnce = stage.captureNextFrame({50, 50});
  EXPECT_FALSE(drawnAtOnce.texture->isCanvas());
  expectHalves(drawnAtOnce.texture->pixels());

  // Counts as the first presented frame; from here on a copy waits for the next one.
  renderer->draw(0ms);
  stage.systemLayer().add<Rect>({.size = screen, .anchor = {0, 0}, .color = green});
  const Capture copy = stage.captureNextFrame({50, 50});
  ASSERT_TRUE(copy.texture->isCanvas());
  EXPECT_EQ(copy.bounds, (Bounds{0, 0, 200, 200}));
  // This check draws the very frame that the copy is taken from. Its pixels can be read only after
  // the draw below, so a draw added or left out here changes what the test sees.
  expectSpots({{100, 100, green}});
  EXPECT_FALSE(copy.texture->readBack());
  renderer->draw(0ms);
  ASSERT_TRUE(copy.texture->readBack());
  expectHalves(*copy.texture->readBack());

  // Shown as a picture.
  stage.systemLayer().removeChildren();
  root.add<Image>({.texture = copy.texture, .size = screen, .anchor = {0, 0}});
  expectSpots({{100, 20, red}, {100, 180, blue}});
}

TEST_F(RendererTest, ACopyAQuarterTheSizeAveragesEveryPixel) {
  // One column in four is white, so a true average is 0.25 everywhere; reading a single pixel for
  // each of the copy's would give black or white.
  for (int x = 0; x < 200; x += 4) {
    root.add<Rect>({.size = {1, 200}, .position = {x, 0}, .anchor = {0, 0}});
  }
  renderer->draw(0ms);
  const Capture copy = stage.captureNextFrame({50, 50});
  // This frame fills the copy, and the one after it makes the copy readable.
  renderer->draw(0ms);
  renderer->draw(0ms);
  ASSERT_TRUE(copy.texture->readBack());
  expectSpots(*copy.texture->readBack(),
              {{10, 10, Color::grey(0.25)}, {31, 40, Color::grey(0.25)}});
}

TEST_F(RendererTest, AStreamedPictureShowsEachUpdateBetweenTheGameAndTheSystem) {
  const auto filled = [](int width, int height, Color color) {
    Pixels pixels = Pixels::transparent(width, height);
    std::ranges::fill(pixels.data, premultiplied(color, 1));
    return pixels;
  };
  root.add<Rect>({.size = screen, .anchor = {0, 0}, .color = blue});
  // Starts as 4 by 4 and is later given 8 by 2, so an update may change the texture's size; the
  // image keeps the 100 by 100 it was given.
  const auto page = std::make_shared<Texture>(Texture::Streamed(), filled(4, 4, red));
  stage.nativeLayer().add<Image>({.texture = page, .size = Vec2(100, 100), .anchor = {0, 0}});
  stage.systemLayer().add<Rect>({.size = {20, 20}, .anchor = {0, 0}, .color = white});
  expectSpots({{10, 10, white}, {50, 50, red}, {150, 150, blue}});

  page->update(filled(8, 2, green));
  expectSpots({{10, 10, white}, {50, 50, green}, {99, 99, green}, {150, 150, blue}});
  // Same size as the last update, so the new contents alone must be enough to have it uploaded
  // again.
  page->update(filled(8, 2, red));
  expectSpots({{50, 50, red}});
  EXPECT_EQ(page->size(), Vec2(8, 2));
}

TEST_F(RendererTest, TexturesOfRemovedThingsAreDropped) {
  // Drawn once first, so that what the renderer keeps for itself is already part of the count.
  renderer->draw(0ms);
  const std::size_t before = renderer->textureBytes();
  root.add<Image>({.texture = stage.captureScreen().texture});
  // The snapshot and its blur need textures of their own, which must go as well.
  root.add<Snapshot>({.size = screen})->setFilter(BlurFilter());
  renderer->draw(0ms);
  EXPECT_GT(renderer->textureBytes(), before);
  root.removeChildren();
  // The count is compared after another frame, since that is when the renderer can notice what is
  // gone.
  renderer->draw(0ms);
  EXPECT_EQ(renderer->textureBytes(), before);
}

TEST_F(RendererTest, AWindowsFrameLeavesNewPicturesBeyondItsShareToTheNextButACaptureWaits) {
  // Replaces the renderer from SetUp, which is destroyed before this one is made.
  renderer.emplace(stage, Renderer::Undecoded::drawNextFrame);
  root.add<Rect>({.size = screen, .anchor = {0, 0}, .color = green});
  constexpr int side = 1024;  // With its mipmaps, a little over five megabytes on the device.
  for (const auto& [x, color] : {std::pair{30.0, red}, {90.0, blue}, {150.0, white}}) {
    Pixels pixels{side, side, std::vector(side * side, premultiplied(color, 1))};
    root.add<Image>({.texture = std::make_shared<Texture>(std::move(pixels), Vec2(side, side)),
                     .size = Vec2(50, 50),
                     .position = {x, 100}});
  }
  // One a frame: those left out show what lies behind them meanwhile.
  expectSpots({{30, 100, red}, {90, 100, green}, {150, 100, green}});
  // Each check is one more frame and lets in one more picture, so the order of these lines is part
  // of the test.
  expectSpots({{30, 100, red}, {90, 100, blue}, {150, 100, green}});
  // A capture cannot be completed by a later frame, so it waits for the third picture, which the
  // window has not shown yet.
  expectSpots(stage.captureScreen().texture->pixels(), {{150, 100, white}});
  expectSpots({{30, 100, red}, {90, 100, blue}, {150, 100, white}});
}

}  // namespace
}  // namespace vantoro
