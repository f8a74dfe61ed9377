/*
 * Checks the tree of display objects without a renderer: bounds, order, removal, the loading of
 * pictures and the layout of text. The fixture takes its stage, root, files and log from StageRig,
 * with both sizes 1000 by 1000. Pictures are made on the spot, as resources or as files in the
 * documents folder, and the two are treated differently: a missing resource is logged, a bad
 * document is not. Several tests therefore end by counting log.missing().
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/display/pictureLibrary.hpp"
#include "support/stageRig.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;

class DisplayListTest : public testing::Test, public StageRig {
protected:
  DisplayListTest() : StageRig({1000, 1000}, {1000, 1000}) {}
};

TEST(DisplayMetricsTest, LetterboxesAndTurnsTheCanvas) {
  // 1600 / 800 = 2 units a pixel makes the screen 3200 units high, 640 more than the canvas. Half
  // of that lies above it, hence -320, and the last pixel row is at 3200 - 320 = 2880.
  const auto tall = DisplayMetrics::letterbox({1600, 2560}, {800, 1600});
  EXPECT_EQ(tall.screenOrigin, Vec2(0, -320));
  EXPECT_EQ(tall.pixelToContent({800, 1600}), Vec2(1600, 2880));
  // A wide window turns the canvas to 2560 by 1600, and the spare 640 units go to the sides.
  const auto wide = DisplayMetrics::letterbox({1600, 2560}, {1600, 800});
  EXPECT_EQ(wide.contentSize, Vec2(2560, 1600));
  EXPECT_EQ(wide.screenOrigin, Vec2(-320, 0));
}

TEST_F(DisplayListTest, BoundsFollowAnchorsTurnsScalesAndMasks) {
  auto group = root.add<Group>({.position = {100, 100}});
  group->setScale(2);
  group->add<Group>({.position = {-900, 0}});  // Empty, so it does not count.
  auto rect = group->add<Rect>({.size = {40, 10}, .position = {10, 0}, .anchor = {0, 1}});
  // The anchor puts the rect's lower left corner at its position, so in the group it spans 10 to
  // 50 and -10 to 0. Doubled and moved by 100, that is 120 to 200 and 80 to 100.
  EXPECT_EQ(group->contentBounds(), (Bounds{120, 80, 200, 100}));

  rect->rotation = 90;
  // The turn points the rect's width of 40 downwards: 100 + 2 * 40 = 180.
  EXPECT_NEAR(rect->contentBounds().yMax, 180, 1e-9);
  EXPECT_NEAR(rect->contentToLocal(rect->localToContent({3, 4})).y, 4, 1e-9);

  rect->rotation = 0;
  addResource("mask.png", png(8, 8, Color::white()));
  rect->setMask(Mask{"mask.png", {2, 2}});
  // The mask is 8 * 2 = 16 units square and cuts the rect's 40 by 10 to 16 by 10. A group's size
  // is in its own units, before its scale.
  EXPECT_EQ(group->size(), Vec2(16, 10));
}

TEST_F(DisplayListTest, OrderChangesAndAGroupCannotEnterItself) {
  auto a = root.add<Group>();
  auto b = root.add<Group>();
  auto c = root.add<Group>();
  // Inserting a child that is already there moves it to the front: a, b, c becomes b, c, a. The
  // next two calls make it c, b, a and then c, a, b.
  root.insert(root.children().front());
  c->toBack();
  b->toFront();
  EXPECT_THAT(root.children(), ElementsAre(c, a, b));
  a->insert(b);
  // b is inside a by now, so this would close a circle and has to change nothing.
  b->insert(a);
  EXPECT_THAT(root.children(), ElementsAre(c, a));
}

TEST_F(DisplayListTest, RemovalFreesHandlersAndEndsTransitions) {
  Scheduler scheduler;
  Scope scope(scheduler);
  auto group = root.add<Group>();
  auto rect = group->add<Rect>();
  // The rect holds this handler and the handler holds the rect, so neither would ever be freed if
  // removal did not drop the handlers.
  rect->onTap([rect](const TapEvent&) { return true; });
  const Task move = scope.transition(rect, {.x = 10});
  const std::weak_ptr<Rect> watched = std::exchange(rect, nullptr);

  group->remove();
  EXPECT_FALSE(move.isActive());
  scheduler.step();
  EXPECT_TRUE(watched.expired());
  // What is added to a removed group counts as removed at once.
  EXPECT_TRUE(group->add<Rect>()->isRemoved());
}

TEST_F(DisplayListTest, PicturesAndFramesHaveTheirFullSizeInTheHalfSet) {
  // Half of 41 is rounded up to 21, and doubling that gives 42, so the size has to come from the
  // full picture even when the half one is loaded.
  addResource("s.png", png(41, 20, Color::white()));
  addResource("s@2x.png", png(21, 10, Color::white()));
  addResource("s@2x.json", R"({"scale": 0.5, "frames": [
    {"name": "b", "x": 0, "y": 0, "width": 4, "height": 4, "sourceWidth": 10, "sourceHeight": 6},
    {"name": "a", "x": 5, "y": 0, "width": 2, "height": 2}]})");
  stage.setImageSuffix("@2x");
  EXPECT_EQ(root.add<Image>({.file = "s.png"})->size(), Vec2(41, 20));
  const auto sheet = stage.loadSheet("s.png");
  // The sizes in the sheet are halves: 10 / 0.5 = 20 and 6 / 0.5 = 12.
  EXPECT_EQ(sheet->frame("b").size(), Vec2(20, 12));
  EXPECT_EQ(sheet->frame(1).name(), "a");
  EXPECT_TRUE(log.missing().empty());

  EXPECT_FALSE(sheet->frame("c"));
  EXPECT_FALSE(root.add<Image>({.file = "absent.png"})->isLoaded());
  EXPECT_EQ(log.missing().size(), 2U);
}

TEST_F(DisplayListTest, OutsidePicturesMayChangeOrBeBroken) {
  const auto show = [&](const std::string& bytes) {
    EXPECT_TRUE(files.write("friend.png", bytes));
    return root.add<Image>({.file = "friend.png", .directory = Directory::documents});
  };
  const std::string good = png(30, 20, Color::white());
  EXPECT_EQ(show(good)->size(), Vec2(30, 20));
  // The file has the same name as before but new contents, so a picture remembered by name alone
  // would be wrong here.
  EXPECT_EQ(show(png(5, 6, Color::black()))->size(), Vec2(5, 6));

  std::string huge = good;
  // A PNG keeps its width and height in bytes 16 to 23. These claim over two thousand million each
  // way, which must be refused and not allocated.
  huge.replace(16, 8, "\x7f\xff\xff\xff\x7f\xff\xff\xff");
  for (const std::string& bad : {good.substr(0, 50), huge, std::string("\xff\xd8\xff"), {}}) {
    EXPECT_FALSE(show(bad)->isLoaded());
    EXPECT_FALSE(stage.pictureSize("friend.png", Directory::documents));
  }
  EXPECT_TRUE(log.missing().empty());
}

TEST_F(DisplayListTest, APictureDecodedAheadIsTheFileAsItStandsWhenShown) {
  const auto show = [&] {
    return root.add<Image>({.file = "friend.png", .directory = Directory::documents});
  };
  ASSERT_TRUE(files.write("friend.png", png(30, 20, Color::white())));
  auto ahead = stage.decodeAhead("friend.png", Directory::documents);
  EXPECT_EQ(stage.decodeAhead("friend.png", Directory::documents), ahead) << "Read once.";
  const auto first = show();
  // Nothing waited for the decoding, so showing the picture must itself have seen it through.
  EXPECT_TRUE(ahead->isDecoded());
  EXPECT_EQ(first->size(), Vec2(30, 20));

  // Rewritten, or broken, after it was decoded: what is shown is what the file holds now.
  first->remove();
  ahead = stage.decodeAhead("friend.png", Directory::documents);
  while (!ahead->isDecoded()) std::this_thread::yield();
  // The wait above makes sure that an outdated result is ready, so this checks that it is not
  // used.
  ASSERT_TRUE(files.write("friend.png", png(5, 6, Color::black())));
  EXPECT_EQ(show()->size(), Vec2(5, 6));
  root.removeChildren();
  ahead = stage.decodeAhead("friend.png", Directory::documents);
  while (!ahead->isDecoded()) std::this_thread::yield();
  ASSERT_TRUE(files.write("friend.png", "not a picture"));
  EXPECT_FALSE(show()->isLoaded());

  ahead = stage.decodeAhead("absent.png", Directory::documents);
  EXPECT_FALSE(
      root.add<Image>({.file = "absent.png", .directory = Directory::documents})->isLoaded());
}

TEST_F(DisplayListTest, TextWrapsWhereAReaderExpects) {
  const auto widthOf = [&](const char* text) { return stage.measureText({.text = text}).x; };
  // Widths are measured from the text itself, so the cases hold for whatever font is used. A width
  // of 0 means no wrapping. Lines break at spaces and after hyphens, and inside a word that is too
  // long; a letter wider than the box still gets a line of its own.
  const struct {
    const char* text;
    double width;
    int lines;
  } cases[] = {
      {"one two three", 0, 1},
      {"one two three", widthOf("one two three"), 1},
      {"one two three", widthOf("one two"), 2},
      {"one\n\ntwo", 0, 3},
      {"déjà-vu", widthOf("déjà-v"), 2},
      {"mmmmmm", widthOf("mm"), 3},
      {"mm", 1, 2},
      {"\xff\xfe", 0, 1},
      {"", 100, 1},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(root.add<Text>({.text = each.text, .width = each.width})->lineCount(), each.lines)
        << each.text;
  }
  // The question mark may not start a line, so it takes the word before it along and leaves "Qui
  // est" as the longest line.
  const auto french = root.add<Text>({.text = "Qui est là ?", .width = widthOf("Qui est là")});
  EXPECT_NEAR(french->textSize().x, widthOf("Qui est"), 0.01);
}

TEST_F(DisplayListTest, TextKeepsItsBoxAndFollowsChanges) {
  auto text =
      root.add<Text>({.text = "a\nb\nc", .font = "no such font", .width = 300, .height = 140});
  EXPECT_EQ(text->size(), Vec2(300, 140));
  // Only two of the three lines fit into a height of 140, so the c gets no glyph.
  EXPECT_EQ(text->layout().glyphs.size(), 2U);
  EXPECT_EQ(log.missing().size(), 1U);

  const Vec2 before = text->textSize();
  text->setFontSize(100);
  // 100 is twice the default font size.
  EXPECT_EQ(text->textSize(), before * 2);
  text->setText("a");
  EXPECT_EQ(text->lineCount(), 1);
}

}  // namespace
}  // namespace vantoro
