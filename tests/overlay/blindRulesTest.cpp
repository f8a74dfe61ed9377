/*
 * Checks the rules behind the blind without a screen: where a released blind goes, what a step
 * reports, which tabs a build has, and how sequins fade and fill a board. The motion tests grab,
 * drag and release, then call step once a frame, since the blind travels only by those steps.
 */
#include <gmock/gmock.h>

#include "overlay/base/menuTabs.hpp"
#include "overlay/blind/blindMotion.hpp"
#include "overlay/blind/sequin.hpp"
#include "platform/core/random.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {
namespace {

using End = BlindMotion::End;

constexpr double top = 100;
constexpr double bottom = 1300;
constexpr double snapLine = 800;

TEST(BlindMotion, ReleaseFollowsAFlickOrElseTheSnapLine) {
  struct Case {
    double releasedAt;
    double lastMove;
    End expected;
  };
  // A last move of 80 decides the end by its direction alone; one of 75 is too slow, and the snap
  // line decides. The line itself still counts as up, so 800 rises and 801 falls.
  for (const auto& [releasedAt, lastMove, expected] :
       {Case{top, 0, End::up}, Case{snapLine, 5, End::up}, Case{snapLine + 1, 5, End::down},
        Case{1200, -80, End::up}, Case{1200, -75, End::down}, Case{300, 80, End::down},
        Case{300, 75, End::up}}) {
    BlindMotion motion(top, bottom);
    motion.grab(top);
    // The first drag stops short by lastMove, so that the second is a move of exactly that length.
    motion.drag(releasedAt - lastMove);
    motion.drag(releasedAt);
    EXPECT_EQ(motion.release(), expected) << releasedAt << " after a move of " << lastMove;
    for (int frame = 0; frame < 120; ++frame) motion.step();
    EXPECT_TRUE(expected == End::up ? motion.isRaised() : motion.isLowered());
  }
}

TEST(BlindMotion, TicksAtEachDetentAndArrivesOnlyWhenSetDown) {
  BlindMotion motion(top, bottom);
  motion.grab(0);
  motion.drag(600);
  EXPECT_EQ(motion.step().detentsPassed, 2);

  motion.drag(1100);
  motion.release();
  // Running down on its own reports no limit, even at the bottom; the limit comes when the blind
  // is grabbed and let go while already there.
  for (int frame = 0; frame < 200; ++frame) EXPECT_FALSE(motion.step().limit);

  motion.grab(0);
  motion.release();
  EXPECT_EQ(motion.step().limit, End::down);
}

TEST(MenuTabs, SkipTheGapsInEveryBuild) {
  GameConfig config;
  MenuTabs tabs = MenuTabs::of(config);
  // Number 5 has no tab, so 4 is followed by 6, and both ends wrap round.
  EXPECT_EQ(tabs.after(4).kind, TabKind::settings);
  EXPECT_EQ(tabs.before(6).kind, TabKind::timeline);
  EXPECT_EQ(tabs.after(6).number, 1);
  EXPECT_EQ(tabs.before(1).number, 6);

  config.canUseFacebookSDK = false;
  tabs = MenuTabs::of(config);
  EXPECT_EQ(tabs.atOrAfter(3).kind, TabKind::settings);
  EXPECT_EQ(tabs.numberOf(TabKind::timeline), std::nullopt);

  config.isNorvelt = true;
  EXPECT_EQ(MenuTabs::of(config).after(1).number, 3);
}

TEST(Sequin, NeverFadesToItsOwnColourAndBearsAPaletteOfOne) {
  Random random(3);
  const std::array palette{Color::black(), Color::white()};
  Sequin sequin(palette, random);
  Sequin lone({palette.data(), 1}, random);
  int turns = 0;
  for (int frame = 0; frame < 2000; ++frame) {
    const double before = sequin.color().r;
    sequin.advance(frameDuration, random);
    lone.advance(frameDuration, random);
    // At no more than 0.04 a frame, a full fade takes at least 25 frames, so 2000 frames have room
    // for 80 at most. A sequin fading to its own colour would stand at 0 or 1 and push the count
    // up.
    ASSERT_NEAR(sequin.color().r, before, 0.04);
    if (sequin.color().r == 0 || sequin.color().r == 1) ++turns;
  }
  EXPECT_THAT(turns, testing::AllOf(testing::Gt(15), testing::Lt(80)));
  EXPECT_EQ(lone.color(), Color::black());
}

TEST(SequinGrid, RunsTwoColumnsPastTheBoardAndWidensForTheScreensMargin) {
  const SequinGrid grid({1000, 80}, 0);
  // 1000 / 40 gives 25 columns, and two more make 27; the width is 1100 / 25 = 44. Below, 1010 /
  // 40 = 25.25 still gives 27 columns, but the width divides by the unrounded 25.25.
  EXPECT_EQ(grid.columns, 27);
  EXPECT_EQ(grid.sequinSize, (Vec2{44, 10}));
  EXPECT_GT(grid.columns * grid.sequinSize.x, 1000 + 2 * grid.sequinSize.x);

  const SequinGrid letterboxed({1010, 80}, -60);
  EXPECT_EQ(letterboxed.columns, 27);
  EXPECT_DOUBLE_EQ(letterboxed.sequinSize.x, 1050 / (1010.0 / 40));
}

}  // namespace
}  // namespace vantoro
