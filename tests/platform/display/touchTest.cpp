/*
 * Sends touches to a stage by hand and checks who hears them, in what order, and what taps and
 * scrolling they turn into. Listeners add their names to a shared log, which each send empties and
 * returns, so an expectation sees only its own event. Time moves only when a test steps the
 * scheduler, which makes tap intervals, flings and springs repeatable.
 */
#include <gmock/gmock.h>

#include "platform/display/scrollView.hpp"
#include "support/stageRig.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

class TouchTest : public testing::Test, public StageRig {
protected:
  TouchTest() : StageRig({1000, 1000}, {1000, 1000}) {}

  // Twice the stage's size, so a plate is under whatever point a test touches.
  static Ref<Rect> addPlate(Group& parent) { return parent.add<Rect>({.size = {2000, 2000}}); }

  // A listener that returns false lets the touch go on to the next object; true ends its journey
  // there.
  void listen(DisplayObject& object, const std::string& name, bool handles = false) {
    object.onTouch([this, name, handles](const TouchEvent&) {
      heard.push_back(name);
      return handles;
    });
  }
  // The start point is kept from the last began, as later phases must carry it too. There is one
  // start for all ids, so tests with two fingers put both at the same point.
  std::vector<std::string> send(TouchPhase phase, Vec2 position, TouchId id = 1) {
    if (phase == began) start = position;
    stage.dispatchTouch({phase, id, position, start, scheduler.now()});
    return std::exchange(heard, {});
  }
  void tap(Vec2 position) {
    send(began, position);
    send(ended, position);
  }
  void run(int frames) {
    for (int frame = 0; frame < frames; ++frame) scheduler.step();
  }
  // Leaves the finger down, so the caller decides when to send ended. A frame passes before each
  // move, which gives the drag a speed: 400 to 300 in 10 frames moves 10 per frame.
  void drag(double fromY, double toY, int frames) {
    send(began, {50, fromY});
    for (int frame = 1; frame <= frames; ++frame) {
      run(1);
      send(moved, {50, std::lerp(fromY, toY, static_cast<double>(frame) / frames)});
    }
  }
  Ref<ScrollView> addList() {
    auto view =
        root.add<ScrollView>({.scheduler = scheduler, .size = {400, 500}, .anchor = {0, 0}});
    row = view->content().add<Rect>({.size = {400, 1500}, .anchor = {0, 0}});
    return view;
  }
  // The scheduler is a member and goes before the rig's stage does, so objects that were given it
  // must be removed first.
  void TearDown() override { root.removeChildren(); }

  Scheduler scheduler;
  std::vector<std::string> heard;
  Vec2 start;
  Ref<Rect> row;
};

TEST_F(TouchTest, GoesFrontToBackAndUpThroughEachGroupOnce) {
  listen(*addPlate(root), "unreached");
  listen(*addPlate(root), "floor", true);
  auto group = root.add<Group>();
  listen(*group, "group");
  listen(*addPlate(*group), "back");
  listen(*addPlate(*group), "front");
  listen(*addPlate(stage.systemLayer()), "alert");
  // The system layer lies before the root, and later children before earlier ones. The group hears
  // once, after both its plates, and the floor's true keeps the touch from the first plate.
  EXPECT_THAT(send(began, {}), ElementsAre("alert", "front", "group", "back", "floor"));
}

TEST_F(TouchTest, OnlyWhatShowsIsTouched) {
  // White on the left and black on the right: the masked plate, centred on the origin, can be
  // touched at x = -5 but not at 5.
  addResource("leftHalf.png", png(20, 20, [](int x, int) { return Color::grey(x < 10 ? 1 : 0); }));
  auto masked = addPlate(root);
  masked->setMask(Mask{"leftHalf.png"});
  listen(*masked, "masked");
  listen(*addPlate(*root.add<Container>({.size = {20, 20}, .position = {100, 0}})), "clipped");
  listen(*root.add<Circle>({.radius = 10, .position = {200, 0}}), "circle");
  listen(*root.add<Polygon>({.points = {{0, 0}, {20, 0}, {0, 20}}, .position = {300, 0}}), "wedge");
  auto area = root.add<Rect>({.size = {20, 20}, .position = {400, 0}});
  area->isVisible = false;
  area->isHitTestable = true;
  listen(*area, "area");
  auto faded = root.add<Group>();
  faded->alpha = 0;
  listen(*addPlate(*faded), "faded");

  const std::pair<Vec2, const char*> hits[] = {{{-5, 0}, "masked"},
                                               {{109, 0}, "clipped"},
                                               {{209, 0}, "circle"},
                                               {{305, 5}, "wedge"},
                                               {{400, 0}, "area"}};
  for (const auto& [point, name] : hits) EXPECT_THAT(send(began, point), ElementsAre(name));
  // These miss narrowly. The circle's point is inside its bounding square but about 12.7 from the
  // centre, beyond the radius of 10; the wedge's lies across its slanted side, as 15 + 15 exceeds
  // 20.
  for (const Vec2 point : {Vec2(5, 0), {-11, 0}, {111, 0}, {209, 9}, {315, 15}}) {
    EXPECT_THAT(send(began, point), IsEmpty()) << point.x;
  }
}

TEST_F(TouchTest, FocusLastsUntilTheTouchEndsOrTheObjectGoes) {
  listen(*addPlate(root), "floor");
  auto knob = root.add<Rect>({.size = {10, 10}});
  listen(*knob, "knob");
  stage.setFocus(*knob, 1);
  // Far outside the knob, yet focus brings it the touch; ended then releases the focus, so the
  // next began goes by position again.
  EXPECT_THAT(send(ended, {500, 0}), ElementsAre("knob"));
  EXPECT_THAT(send(began, {500, 0}), ElementsAre("floor"));
  stage.setFocus(*knob, 1);
  knob->remove();
  EXPECT_THAT(send(moved, {500, 0}), ElementsAre("floor"));
}

TEST_F(TouchTest, ASecondFingerNeedsMultitouch) {
  listen(*addPlate(root), "floor");
  send(began, {});
  EXPECT_THAT(send(began, {}, 2), IsEmpty());
  send(ended, {});
  // The finger ignored at its start stays ignored at its end, though the first has lifted by then.
  EXPECT_THAT(send(ended, {}, 2), IsEmpty());
  stage.setMultitouch(true);
  send(began, {});
  EXPECT_THAT(send(began, {}, 2), ElementsAre("floor"));
}

TEST_F(TouchTest, TapsAreCountedAndADragIsNone) {
  std::vector<int> counts;
  addPlate(root)->onTap([&](const TapEvent& event) {
    counts.push_back(event.numTaps);
    return true;
  });
  tap({});
  // Six frames later the second tap still counts on to 2; after sixty the count starts again at 1.
  run(6);
  tap({5, 5});
  run(60);
  tap({});
  send(began, {});
  // Ends where it began, so only the distance travelled between tells it from a tap.
  send(moved, {200, 0});
  send(ended, {});
  EXPECT_THAT(counts, ElementsAre(1, 2, 1));
}

TEST_F(TouchTest, ATapReachesNeitherWhatItsTouchUncoversNorWhatItOpens) {
  int strayTaps = 0;
  const auto addListener = [&] {
    addPlate(root)->onTap([&](const TapEvent&) { return ++strayTaps > 0; });
  };
  addListener();
  Owned<Group> popup = root.add<Group>();
  addPlate(*popup)->blockTouches();
  addPlate(*popup)->onTouch([&](const TouchEvent& event) {
    // Closing uncovers the plate below and opens a new one while the touch is still being handled;
    // neither may count it as a tap.
    if (event.phase == ended) {
      popup.reset();
      addListener();
    }
    return false;
  });
  tap({});
  EXPECT_FALSE(popup);
  EXPECT_EQ(strayTaps, 0);
}

TEST_F(TouchTest, AScrollViewFollowsFlingsAndSpringsBack) {
  auto view = addList();
  drag(400, 300, 10);
  // Holding still before letting go leaves no speed for a fling, so the offset stays at exactly
  // -100.
  run(30);
  send(ended, {50, 300});
  run(30);
  EXPECT_DOUBLE_EQ(view->offset(), -100);

  // Fast enough to fling on to the end: 500 of view less 1500 of content stops at -1000.
  drag(450, 50, 4);
  send(ended, {50, 50});
  run(200);
  EXPECT_DOUBLE_EQ(view->offset(), -1000);

  bool hasArrived = false;
  view->scrollTo(0, 200ms, [&] { hasArrived = true; });
  run(12);
  EXPECT_TRUE(hasArrived);
  drag(100, 400, 10);
  // Beyond the top the content gives way less than the finger's 300, and springs back to 0 once
  // released.
  EXPECT_THAT(view->offset(), testing::AllOf(testing::Gt(0), testing::Lt(300)));
  send(ended, {50, 400});
  run(100);
  EXPECT_DOUBLE_EQ(view->offset(), 0);
}

TEST_F(TouchTest, AScrollViewTakesADragFromAButtonInIt) {
  auto view = addList();
  std::vector<TouchPhase> phases;
  row->onTouch([&](const TouchEvent& event) {
    if (event.phase == began) stage.setFocus(*row, event.id);
    if (event.phase != moved) phases.push_back(event.phase);
    return true;
  });
  tap({50, 50});
  drag(400, 200, 10);
  send(ended, {50, 200});
  // The row takes focus on began, but the view still claims the drag, and the row gets cancelled
  // in place of ended. The plain tap before it is left whole.
  EXPECT_THAT(phases, ElementsAre(began, ended, began, cancelled));
  EXPECT_LT(view->offset(), -100);
}

}  // namespace
}  // namespace vantoro
