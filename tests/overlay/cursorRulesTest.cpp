/*
 * Checks how remote keys become cursor moves and where those moves land. Key names are first
 * mapped to keys, then presses are offered frame by frame until a cursor reports that it has
 * moved, and two focus models turn a step into a new place in a question or in a venue. The held
 * back key needs a platform whose time can be run; the other tests work on plain values. The
 * tables of cases print the index of a case that fails.
 */
#include <gmock/gmock.h>

#include "overlay/cursor/questionGrid.hpp"
#include "overlay/cursor/remoteInput.hpp"
#include "overlay/cursor/venueFocus.hpp"
#include "seating/seatingPlan.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {
namespace {

using Key = RemoteKey;

// The play key is the menu key unless the build is a debug one on a Fire TV stick. The letter z
// gives the shoulder button only when debug and simulator are both set; debug alone gives no key.
TEST(RemoteKeys, SomeNamesDependOnTheBuild) {
  EXPECT_EQ(remoteKeyOf("mediaPlayPause"), Key::menu);
  EXPECT_EQ(remoteKeyOf("mediaPlayPause", {.isDebug = true, .isFireTvStick = true}),
            Key::mediaPlayPause);
  EXPECT_FALSE(remoteKeyOf("leftShoulderButton1"));
  EXPECT_FALSE(remoteKeyOf("z", {.isDebug = true}));
  EXPECT_EQ(remoteKeyOf("z", {.isDebug = true, .isSimulator = true}), Key::leftShoulderButton1);
}

/// The moves of the frames that follow, each a vertical and a horizontal step, taken as a cursor
/// that may move takes them.
std::vector<std::pair<int, int>> movesOf(RemoteKeys& keys, int frames) {
  std::vector<std::pair<int, int>> moves;
  for (int frame = 0; frame < frames; ++frame) {
    keys.beginFrame(100ms);
    const std::pair move{keys.vertical(), keys.horizontal()};
    if (!keys.mayMove() || move == std::pair(0, 0)) continue;
    moves.push_back(move);
    // Reports the step as taken, so that a later frame can offer the next press.
    keys.moved();
  }
  return moves;
}

TEST(RemoteKeys, EveryPressMovesOnceInTurnHoweverQuickly) {
  using testing::Pair;
  RemoteKeys keys;
  // All three keys are pressed and released before a frame begins, and each must still give its
  // own move.
  for (const Key key : {Key::down, Key::down, Key::right}) {
    keys.press(key);
    keys.release(key);
  }
  keys.beginFrame(16ms);
  // This frame only looks and never calls moved(), so the first down is still there and both downs
  // appear in the list that follows.
  EXPECT_EQ(keys.pressedVertical(), 1);
  EXPECT_THAT(movesOf(keys, 5), testing::ElementsAre(Pair(1, 0), Pair(1, 0), Pair(0, 1)));

  // One that comes while a held arrow waits to repeat goes at once, and the hold goes on after it.
  keys.press(Key::up);
  EXPECT_THAT(movesOf(keys, 1), testing::ElementsAre(Pair(-1, 0)));
  keys.press(Key::left);
  keys.release(Key::left);
  // Up is still held, yet it has already been acted on, so it no longer counts as pressed.
  EXPECT_EQ(keys.pressedVertical(), 0);
  EXPECT_THAT(movesOf(keys, 5), testing::ElementsAre(Pair(0, -1), Pair(-1, 0)));

  // A press that nothing takes does not stand in the way of the next.
  keys.release(Key::up);
  keys.press(Key::right);
  keys.release(Key::right);
  keys.press(Key::down);
  keys.release(Key::down);
  // No frame here calls moved(). The press to the right lapses, and by the third frame the down
  // behind it is offered.
  for (int frame = 0; frame < 3; ++frame) keys.beginFrame(16ms);
  EXPECT_EQ(keys.vertical(), 1);
  EXPECT_EQ(keys.horizontal(), 0);
}

TEST(RemoteInput, TheBackKeyHeldIsTheMenuKey) {
  TestPlatform test;
  RemoteInput input(test->scheduler);
  std::vector<Key> acted;
  test.scope().listen(input.acted, [&](Key key) { acted.push_back(key); });
  // Held for 1200 ms, the key acts as menu twice and its release adds no back. Held for 100 ms, it
  // acts as back once. The extra second at the end would show a key that came late.
  for (const Milliseconds time : {1200ms, 100ms}) {
    input.press(Key::back);
    test.run(time);
    input.release(Key::back);
  }
  test.run(1s);
  EXPECT_THAT(acted, testing::ElementsAre(Key::menu, Key::menu, Key::back));
}

TEST(QuestionGrid, MovesOnlyOntoWhatCanBeChosen) {
  const QuestionGrid bare;
  const QuestionGrid text{.hasFiftyFifty = true, .hasInstantWin = true};
  const QuestionGrid picture{.isPictureQuiz = true, .isCountingDown = true, .hasFiftyFifty = true};
  const QuestionGrid after{.isPictureQuiz = true, .hasPostQuestionRow = true};
  // A focus names an answer, a hint or a button of the row after the question, with 0 for the
  // parts not in use. Steps count to the right and downwards, and negative ones go left and up. In
  // a text question the answers lie two by two, so {1} with one step each way gives {4}.
  struct Case {
    const QuestionGrid& grid;
    QuestionFocus from;
    int right;
    int down;
    QuestionFocus to;
  };
  const Case cases[] = {
      {text, {1}, 1, 1, {4}},
      {text, {2}, 1, -1, {2}},
      {text, {3}, -1, 0, {3}},
      {text, {4}, 0, 1, {0, 2}},
      {bare, {4}, 0, 1, {4}},
      {text, {0, 2}, 1, 0, {0, 3}},
      {text, {0, 3}, 0, -1, {3}},
      {picture, {1}, 1, -1, {1}},
      {picture, {4}, 1, 1, {0, 2}},
      {picture, {0, 2}, 0, -1, {4}},
      {after, {4}, 0, 1, {0, 0, 4}},
      {after, {0, 0, 4}, -1, -1, {0, 0, 2}},
      {after, {0, 0, 2}, 1, 0, {0, 0, 4}},
      {after, {0, 0, 4}, 1, 0, {0, 0, 4}},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(each.grid.moved(each.from, each.right, each.down), each.to)
        << "case " << &each - cases;
  }
}

/// Two blocks of three by three, side by side: seats 1 to 9 and 10 to 18.
SeatingPlan twoBlocks() {
  Layout layout;
  // Block A spans 0 to 200 and block B 1000 to 1200, at the same height, so a step to the right
  // from A leads to B.
  for (const double x : {0, 1000}) {
    layout.append({.corners = {{{x, 0}, {x, 200}, {x + 200, 200}, {x + 200, 0}}},
                   .rowSeats = {3, 3, 3},
                   .section = x > 0 ? "B" : "A"});
  }
  return SeatingPlan(layout);
}

TEST(VenueFocus, GoesBySeatsInCloseUpAndByBlocksFromAfar) {
  constexpr double near = 2;
  constexpr double far = 0.7;
  struct Case {
    int from;
    VenueStep step;
    double scale;
    bool mayLeave;
    int to;
  };
  // Close up, one row down is three seats on, 2 + 3 = 5. Seat 3 ends its row, so the cursor stays
  // unless it may leave the block, and then it reaches 10, the first seat of B. From afar the step
  // goes to the middle of the next block, seat 14 of 10 to 18. Above seat 1 there is nothing, so
  // permission to leave changes nothing.
  const Case cases[] = {
      {2, {.rows = 1}, near, false, 5}, {3, {.cols = 1}, near, false, 3},
      {3, {.cols = 1}, near, true, 10}, {1, {.cols = 1}, far, true, 14},
      {1, {.cols = 1}, far, false, 1},  {1, {.rows = -1}, near, true, 1},
  };
  const SeatingPlan plan = twoBlocks();
  for (const Case& each : cases) {
    VenueFocus focus(plan, each.from);
    focus.move(each.step, each.scale, each.mayLeave);
    EXPECT_EQ(focus.seat(), each.to) << "case " << &each - cases;
  }
}

TEST(VenueFocus, PrefersWhatLiesStraightAheadAndLetsGoOfABillboardThatLeaves) {
  const SeatingPlan plan = twoBlocks();
  const Vec2 seat = plan.seat(1).point;
  const Vec2 ahead = seat + Vec2(0, -300);
  VenueFocus focus(plan, 1);
  // The sign is about 141 units away but lies diagonally. The billboard is 300 away and straight
  // up, and it must win.
  focus.setSigns({seat + Vec2(100, -100)});
  focus.setBillboards({{5000, 5000}, ahead});
  focus.move({.rows = -1}, 2, true);
  EXPECT_EQ(focus.billboard(), 1);
  EXPECT_FALSE(focus.sign());

  // The same billboard now has index 0, so the focus has to follow the place and not the number.
  // Once no billboard stands there, the focus falls back to the seat.
  focus.setBillboards({ahead});
  EXPECT_EQ(focus.billboard(), 0);
  focus.setBillboards({{5000, 5000}});
  EXPECT_EQ(focus.point(), seat);
}

}  // namespace
}  // namespace vantoro
