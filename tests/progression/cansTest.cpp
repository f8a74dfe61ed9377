/*
 * Follows rewards from the moment they are paid out as cans until the credits reach the player.
 * The tests advance the game's clock and touch some of the cans, then compare the credits with a
 * balance that starts at the cap. Cans collect themselves after about half a minute, whereas eggs
 * pay only when touched. Leaving the game or removing a page must not lose a reward that was
 * already owed.
 */
#include "progression/rewardsGame.hpp"
#include "support/ownedState.hpp"

namespace vantoro {
namespace {

constexpr int full = CreditData::standardCap;

TEST(RewardCans, ATouchedCanPaysOnceAboveTheCapAndTheRestCollectThemselves) {
  RewardsGame game;
  // 60 credits make one can of 50 and one of 10.
  game.progression().bonusItem.pay(60);
  game.run(2s);
  ASSERT_EQ(game.canCount(), 2);

  game.run(27s);
  game.tap("rewardCan");
  EXPECT_TRUE(game.progression().bonusItem.bonusItemClicked());
  EXPECT_EQ(game.credits(), full) << "only on arrival";
  game.run(5s);
  EXPECT_EQ(game.credits(), full + 60);
  EXPECT_EQ(game.canCount(), 0);
  EXPECT_FALSE(game.progression().bonusItem.bonusItemClicked());
}

TEST(RewardCans, KeepTheirFullTimeWhilePaused) {
  RewardsGame game;
  BonusItem& cans = game.progression().bonusItem;
  cans.pay(50);
  game.run(10s);
  cans.pauseTimers();
  // This can is created while the timers stand still. After the resume it has aged 29 seconds when
  // the first has had 39, so only the first has paid by then.
  cans.pay(10);
  game.run(40s);
  cans.resumeTimers();
  game.run(29s);
  EXPECT_EQ(game.credits(), full + 50);
  game.run(3s);
  EXPECT_EQ(game.credits(), full + 60);
}

TEST(RewardCans, OnATelevisionNeedNoTouch) {
  RewardsGame game({}, {.device = "tv"});
  game.progression().bonusItem.pay(500);
  game.run(9s);
  EXPECT_EQ(game.credits(), full + 500);
}

TEST(RewardCans, LeavingPaysEveryCanButTheEggs) {
  RewardsGame game;
  daysOf(game.player()).easterEggs = {2};
  const auto page = game->stage.root().add<Group>();
  game.progression().bonusItem.makeEggs(2, page, Vec2{200, 2000});
  game.progression().bonusItem.pay(500);
  game.run(1s);
  game.tap("zorbit");  // Some wait, one flies and some are still to appear.

  game.restart();
  ASSERT_TRUE(waitForVenue(game));
  // The touch may land on a can or on the egg. An egg still listed counts as its 50 credits, so
  // the sum is 500 + 50 either way.
  EXPECT_EQ(game.credits() + 50 * std::ssize(game.player().progress().days.easterEggs), full + 550);

  const int before = game.credits();
  game.progression().bonusItem.pay(100);
  // No time passes between the payment and this call, so the 100 credits must survive the crash
  // through what suspending does.
  game.suspend();
  game.crashAndRestart();
  ASSERT_TRUE(waitForVenue(game));
  EXPECT_EQ(game.credits(), before + 100);
}

TEST(RewardCans, AnEggWaitsForATouchAndGoesWithItsPage) {
  RewardsGame game;
  daysOf(game.player()).easterEggs = {2, 3, 4};
  BonusItem& cans = game.progression().bonusItem;
  const auto page = game->stage.root().add<Group>();
  cans.makeEggs(2, page, Vec2{300, 1200});
  cans.makeEggs(3, page, Vec2{800, 1200});
  cans.makeEggs(4, page, Vec2{1300, 1200});
  cans.pay({800, 2000}, 10, page, /*noAutoCollect=*/true);
  game.run(40s);
  game.tap(Vec2{300, 1200});
  game.tap(Vec2{1300, 1200});
  page->remove();
  game.run(3s);
  EXPECT_THAT(game.player().progress().days.easterEggs, testing::ElementsAre(3));
  // Two touched eggs give 100, and the untouched can gives its 10 although its page is gone. Egg 3
  // pays nothing and stays listed.
  EXPECT_EQ(game.credits(), full + 110);
}

}  // namespace
}  // namespace vantoro
