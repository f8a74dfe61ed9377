/*
 * Tests the energy balance, from its arithmetic up to a running player, and then the daily bonus
 * streak. The table tests pass plain values to free functions, while the others drive a PlayerRig.
 * Its reload drops the player and loads what the files hold, so only what was written counts
 * afterwards. Without upgrades a full balance is 800 and recharging pays 2 credits every 72s.
 */
#include <gmock/gmock.h>

#include "player/dailyBonus.hpp"
#include "player/energyRules.hpp"
#include "player/playerRig.hpp"
#include "support/ownedState.hpp"

namespace vantoro {
namespace {

// Feeds whole 50ms steps until `time` is covered, so 71s makes 1420 calls.
void recharge(PlayerRig& rig, Milliseconds time) {
  for (Milliseconds done{}; done < time; done += 50ms) rig.player().energy.recharge({.dt = 50ms});
}

TEST(Energy, GrantsStopAtTheCapAndChargesAtZero) {
  struct Case {
    int balance;
    int amount;
    bool allowOverMax;
    int expected;
  };
  constexpr int most = std::numeric_limits<int>::max();
  // A limited grant stops at the cap, but a balance already above it is not cut: 1000 + 50 stays
  // 1000, not 800. Adding to the largest int must not wrap round.
  for (const Case& c : {Case{700, 150, false, 800},
                        {700, 300, true, 1000},
                        {60, -100, false, 0},
                        {1000, 50, false, 1000},
                        {1000, -100, false, 900},
                        {most, 1, true, most}}) {
    EXPECT_EQ(changedBalance(c.balance, c.amount, 800, c.allowOverMax), c.expected) << c.balance;
  }
}

TEST(Energy, FriendsUpgradesAndTuesdaysShortenTheInterval) {
  for (const auto& [friends, multiplier] :
       std::map<int, double>{{0, 2}, {1, 3}, {3, 4.1}, {5, 4.9}, {10, 6.4}, {20, 9}}) {
    EXPECT_DOUBLE_EQ(friendsMultiplier(friends), multiplier);
  }

  PlayerRig rig;
  rig.store(
      creditDataFile,
      R"({"creditRatex2": true, "creditRatex5": true, "maxCreds200": true, "maxCreds300": true})");
  rig.store(profileFile, R"({"hasLoggedIn": true, "facebookID": "7", "numberOfFriends": 1})");
  rig.reload(std::chrono::days(6));
  const CreditData& data = rig.player().creditData;
  EXPECT_EQ(data.maxCredits, 2400);
  EXPECT_TRUE(rig.player().energy.state().purchaseMade);
  // Both rate upgrades are owned, yet the divisor is 5 and not 10; one friend gives the 3. That
  // makes 4.8s, and 1.6s once updateCredits has worked the interval out again.
  EXPECT_DOUBLE_EQ(data.timeBetweenCredits.count(), 72.0 / (5 * 3));
  rig.player().updateCredits(0);
  EXPECT_DOUBLE_EQ(data.timeBetweenCredits.count(), 72.0 / (5 * 3 * 3));
}

TEST(Energy, CatchUpPaysTheStepsThatFellDue) {
  struct Case {
    int balance;
    Seconds late;
    int multiplier;
    int grant;
    Seconds nextDue;
  };
  const RechargeTime due(1'000'000s);
  // A step is 2 credits per 72s. Being 300s late covers the steps at 0, 72, 144, 216 and 288, so
  // 10 credits, with the next at 360. At 790 eleven steps fall due, but only 10 credits fit. A
  // full balance starts a new interval from now: 5 + 72 = 77.
  for (const Case& c : {Case{500, 300s, 1, 10, 360s},
                        {500, 300s, 3, 30, 360s},
                        {790, 720s, 1, 10, 792s},
                        {800, 5s, 1, 0, 77s},
                        {500, -5s, 1, 0, 0s}}) {
    const CatchUp earned =
        catchUp({.time = due}, c.balance, due + c.late, [&](RechargeTime) { return c.multiplier; });
    EXPECT_EQ(earned.grant, c.grant) << c.balance;
    EXPECT_EQ(earned.nextDue, due + c.nextDue) << c.balance;
  }
}

TEST(Energy, RechargesAFullIntervalAfterSpendingAndAtOnceOnANewPace) {
  PlayerRig rig;
  recharge(rig, 60s);
  rig.player().updateCredits(-100);
  recharge(rig, 71s);
  EXPECT_EQ(rig.credits(), 700);
  EXPECT_NEAR(rig.player().energy.state().powerScale, 71.0 / 72, 0.001);
  recharge(rig, 2s);
  EXPECT_EQ(rig.stored(consumableDataFile)["playerCredits"], Json(702));

  // Only about 1s of the current interval has passed, yet the next tick pays. After that a whole
  // 24s must go by, so 25s adds a single payment.
  rig.player().energy.setBaseTimeBetweenCredits(24s);
  recharge(rig, 50ms);
  EXPECT_EQ(rig.credits(), 704);
  recharge(rig, 25s);
  EXPECT_EQ(rig.credits(), 706);
}

TEST(Energy, AWaitingGrantSurvivesARestartAndIsPaidOnce) {
  PlayerRig rig;
  rig.player().energy.deactivateZBBar();
  rig.player().updateCredits(500, true);
  rig.player().updateCredits(-100);
  // With the bar off, the 500 waits and the 100 is not taken, which is why the total below is 1300
  // and not 1200.
  EXPECT_EQ(rig.credits(), 800);
  for (int start = 0; start < 2; ++start) {
    rig.reload();
    rig.player().energy.activateZBBar();
    EXPECT_EQ(rig.credits(), 1300);
  }
}

// Holdings as an earlier version saved them, or with a spin of the wheel that is damaged: the rest
// is all there, and no prize is handed over that no spin won.
TEST(Energy, HoldingsOfAnEarlierVersionOrWithADamagedSpinLoseNothing) {
  for (const std::string_view spin : {"", R"(, "wheelSpin": 3)", R"(, "wheelSpin": {"wedge": 99})",
                                      R"(, "wheelSpin": {"wedge": 0, "time": "x"})"}) {
    SCOPED_TRACE(spin);
    PlayerRig rig;
    rig.store(
        consumableDataFile,
        R"({"playerCredits": 300, "instantWins": 2, "creditsWaiting": [[200, true], [50, false]])" +
            std::string(spin) + "}");
    rig.reload();
    rig.player().energy.activateZBBar();
    EXPECT_EQ(rig.credits(), 550);
    EXPECT_EQ(rig.player().consumableData.instantWins, 2);
    EXPECT_EQ(rig.player().consumableData.wheelSpin, std::nullopt);
  }
}

TEST(DailyBonus, TheStreakGrowsOnlyFromOneDayToTheNext) {
  struct Case {
    DayOfYear last;
    DayOfYear today;
    int before;
    int after;
    bool isNewDay = true;
  };
  // Day 365 or 366 may lead on to day 1 of the next year. The streak stops growing at 5, a gap
  // restarts it at 1, and the same or an earlier day changes nothing.
  for (const Case& c : {Case{{2023, 364}, {2023, 365}, 2, 3},
                        {{2024, 366}, {2025, 1}, 2, 3},
                        {{2024, 365}, {2025, 1}, 2, 3},
                        {{2025, 10}, {2025, 13}, 4, 1},
                        {{2025, 10}, {2025, 11}, 5, 5},
                        {{2025, 10}, {2025, 10}, 2, 2, false},
                        {{2025, 1}, {2024, 366}, 2, 2, false}}) {
    PlayDays days{.dailyBonusDay = c.before, .lastWheelDay = c.last};
    countBonusDay(days, c.today);
    EXPECT_EQ(days.dailyBonusDay, c.after) << c.last.day << " to " << c.today.day;
    EXPECT_EQ(days.newDayStarted, c.isNewDay);
  }
}

TEST(DailyBonus, DaysCountOnceTheTutorialIsOverAndBringTwoEggs) {
  PlayerRig rig;
  rig.player().saveGameData();
  rig.reload(24h);
  EXPECT_EQ(rig.player().checkDailyBonusDay(), DayChange::none);

  rig.player().endFirstStartup();
  daysOf(rig.player()).dailyBonusDay = 3;
  daysOf(rig.player()).defaultTab = 4;
  rig.player().saveGameData();
  rig.reload();
  // No time has passed since the check made during the tutorial, so that check must have left the
  // day uncounted for this one to find.
  EXPECT_EQ(rig.player().checkDailyBonusDay(), DayChange::followsOn);
  EXPECT_EQ(rig.player().checkDailyBonusDay(), DayChange::none);
  const PlayDays& days = rig.player().progress().days;
  EXPECT_EQ(days.dailyBonusDay, 4);
  EXPECT_EQ(days.defaultTab, 1);
  EXPECT_THAT(days.easterEggs, testing::AllOf(testing::SizeIs(2), testing::IsSubsetOf({2, 3, 4})));
}

}  // namespace
}  // namespace vantoro
