/*
 * Drives a board container with scripted touches, timed animations and single frames, and checks
 * where its rows and columns come to rest. Both axes start at 0 and run down to minus their range,
 * so scrolling further gives a more negative number. The tests let snaps and programmed scrolls
 * play out with test.run, and carry a fling's glide on with frames, which calls inertiaStep before
 * each step.
 */
#include <gmock/gmock.h>

#include "platform/display/stage.hpp"
#include "platform/platform.hpp"
#include "screens/scores/boardContainer.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {
namespace {

using testing::DoubleNear;

/// A window of 600 by 600 onto a board that reaches `reach` further down, whose overlapping rows
/// come every 85 from a header centred 50 below the top, and whose edition columns are 400 wide
/// in a strip of 200.
struct Board {
  explicit Board(double reach = 400) : board(test->scheduler, test->stage.root(), options()) {
    // Rows may travel from 0 to -reach, so to -400 by default. The columns get 200, the 400 they
    // are wide less the 200 the strip shows.
    board.setRanges(reach, 200);
    board.addStrip(board.rowsLayer().add<Group>());
  }

  // Slot n has its middle at 50 + 85n, and the window has its own at 300. Slot 2, at 220, is
  // therefore still above the middle and needs no scrolling.
  static BoardContainer::Options options() {
    return {.size = {600, 600},
            .position = {300, 300},
            .rowPitch = 85,
            .firstSlot = 50,
            .columnWidth = 100,
            .stripWidth = 200};
  }

  void touch(TouchPhase phase, Vec2 position) {
    board.touch({.phase = phase, .position = position, .start = start});
    if (phase == TouchPhase::began) start = position;
  }
  /// A finger that comes down, moves by `way` in steps, and lifts.
  void drag(Vec2 from, Vec2 way, int steps) {
    touch(TouchPhase::began, from);
    // The division is done in double, as whole numbers would give 0 for every step but the last.
    for (int step = 1; step <= steps; ++step)
      touch(TouchPhase::moved, from + way * (step / double(steps)));
    touch(TouchPhase::ended, from + way);
  }
  void frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      board.inertiaStep();
      test.step();
    }
  }

  // Members are built in the order they are declared, and board takes its scheduler and stage from
  // test, so test has to stay above it.
  TestPlatform test;
  Vec2 start;
  BoardContainer board;
};

TEST(BoardContainer, BeyondAnEndItFollowsHalfAndSlidesBackWithoutGliding) {
  Board b;
  b.touch(TouchPhase::began, {300, 300});
  b.touch(TouchPhase::moved, {300, 340});
  EXPECT_DOUBLE_EQ(b.board.offset(), 20) << "Past the top it moves half as far.";
  b.touch(TouchPhase::ended, {300, 340});
  b.test.run(BoardContainer::snapTime + 50ms);
  EXPECT_DOUBLE_EQ(b.board.offset(), 0);
  b.frames(20);
  EXPECT_DOUBLE_EQ(b.board.offset(), 0) << "No glide on the axis that snapped back.";

  b.drag({300, 300}, {-100, 0}, 1);
  b.test.run(BoardContainer::snapTime + 50ms);
  b.frames(5);
  // From anywhere between 0 and -200, another 300 to the left ends beyond the far end.
  b.drag({300, 300}, {-300, 0}, 3);
  b.test.run(BoardContainer::snapTime + 50ms);
  EXPECT_DOUBLE_EQ(b.board.columnX(), -200) << "The columns snap back to their far end.";
}

TEST(BoardContainer, AFlingGlidesAndStopsExactlyAtTheEnd) {
  Board b(1000);
  b.drag({300, 500}, {0, -60}, 3);  // 20 a frame.
  EXPECT_DOUBLE_EQ(b.board.yVelocity(), -20);
  b.frames(10);
  const double gliding = b.board.offset();
  EXPECT_LT(gliding, -60);
  EXPECT_DOUBLE_EQ(b.board.columnX(), 0) << "A vertical fling leaves the columns in place.";
  b.frames(300);
  EXPECT_THAT(b.board.offset(), DoubleNear(-60 - 378, 2)) << "About 378 units of glide in all.";

  // The last fling stopped near -438, so this drag takes the board to about -618 and leaves some
  // 382 to go, at 60 a frame instead of 20.
  b.drag({300, 500}, {0, -180}, 3);
  b.frames(300);
  EXPECT_DOUBLE_EQ(b.board.offset(), -1000) << "The overshoot of the last frame is dropped.";
  EXPECT_EQ(b.board.yVelocity(), 0);

  b.drag({300, 300}, {-30, 0}, 3);
  b.frames(300);
  EXPECT_LT(b.board.columnX(), -30) << "A sideways fling glides too.";
  EXPECT_DOUBLE_EQ(b.board.offset(), -1000);
}

TEST(BoardContainer, ItHoldsStillWhileTheBoardCountsAndTakesOverAButtonsTouch) {
  Board b;
  bool isCounting = true;
  b.board.canDrag = [&isCounting] { return !isCounting; };
  b.drag({300, 500}, {0, -100}, 4);
  b.frames(30);
  EXPECT_DOUBLE_EQ(b.board.offset(), 0);
  b.board.scrollToIndex(5);
  b.test.run(100ms);
  b.touch(TouchPhase::began, {300, 300});
  b.touch(TouchPhase::ended, {300, 300});
  b.test.run(300ms);
  EXPECT_DOUBLE_EQ(b.board.offset(), -175) << "A tap leaves the count's scroll to run its course.";
  b.board.scrollToIndex(0, 0ms);

  isCounting = false;
  // A button had the touch until the finger was at 510; the board goes on from there.
  b.board.takeFocus({.phase = TouchPhase::moved, .position = {300, 510}, .start = {300, 500}});
  // Only the way from 510 counts, 480 - 510 = -30. Measured from the button's start at 500 it
  // would be -20.
  b.touch(TouchPhase::moved, {300, 480});
  EXPECT_DOUBLE_EQ(b.board.offset(), -30);
}

TEST(BoardContainer, ScrollingToASlotOrAColumnStaysInRange) {
  Board b;
  b.board.scrollToIndex(5);
  b.test.run(300ms);
  EXPECT_DOUBLE_EQ(b.board.offset(), -175) << "Slot 5's middle, at 475, to the window's.";
  // Slot 40 lies at 50 + 40 * 85 = 3450 and would ask for -3150, so the range of 400 decides. Slot
  // 0 would ask for +250 and stops at 0.
  b.board.scrollToIndex(40);
  b.test.run(300ms);
  EXPECT_DOUBLE_EQ(b.board.offset(), -400);
  b.board.scrollToIndex(0);
  b.test.run(300ms);
  EXPECT_DOUBLE_EQ(b.board.offset(), 0);

  b.board.scrollToColumn(3);
  b.board.scrollToColumn(0);  // Ignored while the first is on its way.
  b.test.run(300ms);
  EXPECT_DOUBLE_EQ(b.board.columnX(), -200);
}

}  // namespace
}  // namespace vantoro
