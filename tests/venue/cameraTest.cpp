/*
 * Sends made-up touches to CameraGestures and checks the pose that the Camera ends in, with no
 * venue around them. The fixture plays the part of the game loop: each touch is followed by one
 * frame, so a finger's speed is its step per frame. Taps and double taps are collected by
 * listeners, and frames without touches let waiting taps, flings and springs run their course.
 * Some tests set the pose or the momentum directly to start from a chosen state.
 */
#include <gtest/gtest.h>

#include "venue/camera/camera.hpp"
#include "venue/camera/cameraGestures.hpp"

namespace vantoro {
namespace {

const Camera::Level level{.size = {8192, 6400},
                          .block1Span = {450, 675},
                          .blocks = {Bounds::around({4096, 5137}, {600, 900})}};
constexpr CameraScreen upright{.visible = {0, 0, 1600, 2560}, .menuHeight = 340};
// This screen starts at x -450 and is 3460 wide, so its left edge is not 0 as on the upright one.
constexpr CameraScreen wide{.visible = {-450, 0, 3010, 1600}, .menuHeight = 340, .barFoot = 400};

class CameraTest : public testing::Test {
protected:
  CameraTest() {
    // Starts over the middle of the level at scale 1, where a finger's way and the camera's are
    // equally long.
    camera.pose = CameraPose::showing(level.size / 2, camera.focus(), 1);
    scope.listen(gestures.tapped, [this](const VenueTap& tap) { taps.push_back(tap); });
    scope.listen(gestures.doubleTapped, [this](Vec2) { ++doubleTaps; });
  }

  void frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      // The scheduler goes first, so what it changes in the gestures counts for the camera in the
      // same frame. A camera that is touched is held; otherwise it coasts on its momentum.
      scheduler.step();
      if (gestures.isTouchingGame()) {
        camera.hold();
      } else {
        camera.coast();
      }
    }
  }

  void send(TouchPhase phase, Vec2 position, TouchId id = 1) {
    gestures.touch({.phase = phase, .id = id, .position = position});
    frames(1);
  }

  void tap(Vec2 position) {
    send(TouchPhase::began, position);
    send(TouchPhase::ended, position);
  }

  /// Leaves the finger down.
  Vec2 drag(Vec2 step, int steps) {
    Vec2 finger{800, 1200};
    send(TouchPhase::began, finger);
    for (int count = 0; count < steps; ++count) send(TouchPhase::moved, finger += step);
    // Returned so that the caller can lift the finger where it stopped.
    return finger;
  }

  /// Leaves both fingers down.
  void pinch(double from, double to) {
    send(TouchPhase::began, {800, 1200});
    send(TouchPhase::began, {800, 1200 + from}, 2);
    for (int step = 1; step <= 40; ++step) {
      // The first finger stays put, so the distance grows evenly from one value to the other over
      // 40 frames.
      send(TouchPhase::moved, {800, 1200 + from + (to - from) * step / 40}, 2);
    }
  }

  void liftBoth() {
    send(TouchPhase::ended, {}, 2);
    send(TouchPhase::ended, {});
    frames(30);
  }

  // The order of these members matters: the gestures are built on the scheduler and the camera,
  // and the scope, declared last, is destroyed first, while what its listeners write to still
  // exists.
  Scheduler scheduler;
  Camera camera{level, upright};
  CameraGestures gestures{scheduler, camera};
  std::vector<VenueTap> taps;
  int doubleTaps = 0;
  Scope scope{scheduler};
};

TEST_F(CameraTest, ASmallMoveIsATapThatWaitsForASecond) {
  const Vec2 start = camera.pose.position;
  // Three steps of (5, 8) add up to a move of about 28, which still counts as a tap and must not
  // shift the camera.
  send(TouchPhase::ended, drag({5, 8}, 3));
  EXPECT_TRUE(taps.empty());
  frames(15);
  EXPECT_EQ(taps.size(), 1U);
  EXPECT_EQ(camera.pose.position, start);

  tap({400, 900});
  tap({400, 900});
  frames(30);
  // Still the one tap from before: the pair is reported as a double tap and not as single ones as
  // well.
  EXPECT_EQ(taps.size(), 1U);
  EXPECT_EQ(doubleTaps, 1);

  // A deep press holds off the next touch until its own tap has been decided.
  gestures.touch({.phase = TouchPhase::began, .id = 1, .position = {400, 900}, .pressure = 4});
  send(TouchPhase::ended, {400, 900});
  tap({400, 900});
  frames(30);
  // Only the deep press was added; the quick tap after it counted neither as a tap nor as half of
  // a double tap.
  ASSERT_EQ(taps.size(), 2U);
  EXPECT_TRUE(taps.back().isDeepPress);
  EXPECT_EQ(doubleTaps, 1);
  tap({400, 900});
  frames(30);
  EXPECT_FALSE(taps.back().isDeepPress);
}

TEST_F(CameraTest, OnlyAFingerThatIsStillMovingFlings) {
  const double start = camera.pose.position.x;
  const Vec2 finger = drag({40, 0}, 5);
  // The finger rests for seven frames before it lifts, which is long enough to lose its speed. The
  // camera stays at the 200 it was dragged.
  frames(7);
  send(TouchPhase::ended, finger);
  frames(90);
  EXPECT_DOUBLE_EQ(camera.pose.position.x, start + 200);

  send(TouchPhase::ended, drag({40, 0}, 5));
  frames(90);
  // Two drags give 400 and the fling adds 360. That fits a speed of 40 which keeps nine tenths
  // each frame: 36 + 32.4 + ... comes to 360.
  EXPECT_NEAR(camera.pose.position.x, start + 400 + 360, 1);
  EXPECT_TRUE(taps.empty());
}

TEST_F(CameraTest, AFlingStopsJustInsideTheEdgeAndReportsTheOvershoot) {
  camera.pose.position.x = -10;
  camera.momentum = {100, 0};
  // From -10, nine tenths of 100 would lead to 80, past the edge at 0. The camera stops at -1
  // instead, loses its momentum and returns the 80.
  EXPECT_DOUBLE_EQ(camera.coast().x, 80);
  EXPECT_EQ(camera.pose.position.x, -1);
  EXPECT_EQ(camera.momentum.x, 0);
}

TEST_F(CameraTest, APinchResistsNearTheLimitSpringsBackAndIsNoTap) {
  pinch(200, 1200);
  // The fingers end six times as far apart, yet the scale stays below the hard limit; once they
  // lift, it settles near 2.76.
  EXPECT_GT(camera.pose.scale, 2.9);
  EXPECT_LE(camera.pose.scale, Camera::hardMaxScale);
  liftBoth();
  EXPECT_NEAR(camera.pose.scale, 2.76, 0.011);
  EXPECT_TRUE(taps.empty());
  EXPECT_EQ(doubleTaps, 0);
}

TEST_F(CameraTest, TheWayBackFromBeyondTheGreatestScaleKeepsThePointThatWasPinched) {
  const Vec2 middle{300, 700};
  const Vec2 pinched = camera.pose.toLevel(middle);
  send(TouchPhase::began, middle - Vec2(100, 0));
  send(TouchPhase::began, middle + Vec2(100, 0), 2);
  for (double reach = 100; reach < 1000; reach += 20) {
    // The fingers move apart by equal amounts, so their middle stays at (300, 700), well away from
    // the centre of the screen. A way back that scaled about the centre would carry the pinched
    // point off.
    send(TouchPhase::moved, middle - Vec2(reach, 0));
    send(TouchPhase::moved, middle + Vec2(reach, 0), 2);
  }
  liftBoth();
  EXPECT_NEAR(camera.pose.scale, 2.76, 0.011);
  EXPECT_NEAR((camera.pose.toContent(pinched) - middle).length(), 0, 1);
}

TEST_F(CameraTest, TheSmallestScaleFillsTheScreenAndRests) {
  // Each screen tests another side. The upright one needs a scale of 2560 / 6400 = 0.4 to be
  // filled in height, the wide one 3460 / 8192, about 0.42, in width.
  for (const CameraScreen& screen : {upright, wide}) {
    camera.setScreen(screen);
    camera.pose.scale = 0.1;
    frames(2);
    const CameraPose rest = camera.pose;
    frames(1);
    // One more frame must change nothing, or the view would creep while nobody touches it.
    EXPECT_EQ(camera.pose.position, rest.position);
    EXPECT_LE(rest.toContent({}).x, screen.visible.xMin + 1e-6);
    EXPECT_LE(rest.toContent({}).y, screen.visible.yMin + 1e-6);
    EXPECT_GE(rest.toContent(level.size).x, screen.visible.xMax - 1e-6);
    EXPECT_GE(rest.toContent(level.size).y, screen.visible.yMax - 1e-6);
  }
}

TEST_F(CameraTest, ADoubleTapTogglesBetweenTheCloseUpOfItsPointAndTheOverview) {
  const Vec2 point = camera.pose.toLevel({300, 700});
  // doubleTapTarget only works out the pose, so the test puts it in place itself before asking for
  // the next one.
  camera.pose = camera.doubleTapTarget({300, 700});
  EXPECT_DOUBLE_EQ(camera.pose.scale, 2.08);
  EXPECT_NEAR((camera.pose.toContent(point) - camera.focus()).length(), 0, 1e-6);
  EXPECT_EQ(camera.doubleTapTarget({}).scale, 0.7);

  // A block that the screen holds only from further out comes back out from its close-up too.
  camera.setScreen(wide);
  // Goes back out first, so that the double tap on block 1 starts from the overview.
  camera.pose = camera.doubleTapTarget({});
  camera.pose = camera.doubleTapTarget({300, 700}, 1);
  EXPECT_EQ(camera.pose.scale, camera.closeUpOf(1).scale);
  // Makes sure that this close-up lies well below 2.08; otherwise the next check would show
  // nothing new.
  EXPECT_LT(camera.pose.scale, 2.08 - 0.5);
  EXPECT_EQ(camera.doubleTapTarget({300, 700}, 1).scale, 0.7);

  // From anywhere that counts as zoomed out, however near that close-up's scale, it goes in.
  camera.pose.scale = Camera::zoomedOutCutoff - 0.01;
  EXPECT_EQ(camera.doubleTapTarget({300, 700}, 1).scale, camera.closeUpOf(1).scale);
}

TEST(CloseUp, KeepsItsSeatsOutOfTheKeyHintsCorner) {
  // A tall block fits beside the hints as close as without them; a wide one only above them.
  const Camera::Level blocks{.size = level.size,
                             .block1Span = level.block1Span,
                             .blocks = {Bounds::around({2000, 2000}, {600, 900}),
                                        Bounds::around({5000, 2000}, {2000, 500})}};
  CameraScreen screen = wide;
  // Made before the hints are added, as the measure for what the close-up would be without them.
  const Camera plain(blocks, screen);
  screen.keyHints = Bounds{1500, 1100, 3010, 1600};
  const Camera camera(blocks, screen);
  for (const auto& [block, keepsItsScale] : {std::pair{1, true}, std::pair{2, false}}) {
    SCOPED_TRACE(block);
    const CameraPose pose = camera.closeUpOf(block);
    const Bounds& seats = blocks.blocks[block];
    const Vec2 topLeft = pose.toContent({seats.xMin, seats.yMin});
    const Vec2 bottomRight = pose.toContent({seats.xMax, seats.yMax});
    EXPECT_FALSE(
        Bounds(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y).overlaps(*screen.keyHints));
    EXPECT_TRUE(camera.room().contains(topLeft) && camera.room().contains(bottomRight));
    EXPECT_GE(pose.scale, Camera::leastCloseUp);
    // Block 1 must keep exactly the scale it has without hints, and block 2 must not.
    EXPECT_EQ(pose.scale == plain.closeUpOf(block).scale, keepsItsScale);
  }
}

TEST_F(CameraTest, ANewPlayerIsTetheredToBlockOne) {
  camera.setStarterPhase(true);
  const CameraPose home = camera.blockOneFraming();
  camera.pose = home;

  const Vec2 finger = drag({30, 0}, 200);
  EXPECT_GT(camera.pose.position.x, home.position.x + 50);
  // The finger travels 6000, but the view may follow by no more than 160 level units at scale
  // 2.08, about 333 on the screen.
  EXPECT_LE(camera.pose.position.x, home.position.x + 160 * 2.08);
  send(TouchPhase::ended, finger);
  pinch(200, 230);
  liftBoth();
  EXPECT_EQ(camera.pose.scale, 2.08);
  EXPECT_NEAR((camera.pose.position - home.position).length(), 0, 0.5);

  tap({800, 1500});
  tap({800, 1500});
  // For a new player two quick taps count as two, and both have been reported without any further
  // frames.
  EXPECT_EQ(taps.size(), 2U);
}

// The close-up holds block 1 whole, so any rest away from it would hide its front or back row.
TEST_F(CameraTest, SidewaysANewPlayersViewSpringsBackOntoTheWholeOfBlockOne) {
  camera.setScreen(wide);
  camera.setStarterPhase(true);
  const CameraPose home = camera.blockOneFraming();
  camera.pose = home;

  // The first drag goes sideways and down, the second straight up. The second starts from where
  // the first came to rest, so a view that had not returned would show in both.
  for (const Vec2 step : {Vec2{20, 30}, Vec2{0, -30}}) {
    send(TouchPhase::ended, drag(step, 10));
    frames(60);
    EXPECT_NEAR(camera.pose.position.x, home.position.x, 0.5);
    EXPECT_NEAR(camera.pose.position.y, home.position.y, 0.5);
  }
}

TEST_F(CameraTest, AFingerThatLiftsWhileTheVenueIsBusyIsStillForgotten) {
  drag({40, 0}, 2);
  gestures.swallow({.phase = TouchPhase::ended});
  // A finger that was still remembered would keep the camera held in the frames that follow.
  EXPECT_FALSE(gestures.isTouchingGame());

  for (const std::size_t expected : {0, 1}) {  // The next touch is swallowed too.
    tap({800, 1500});
    // Long enough for a tap to stop waiting for a second one. The count runs on over both rounds:
    // none after the first tap, one after the second.
    frames(20);
    EXPECT_EQ(taps.size(), expected);
  }
}

}  // namespace
}  // namespace vantoro
