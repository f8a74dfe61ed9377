/*
 * Checks the time left on a locked seat together with its clock step, and the action decided for a
 * seat, each through a table of cases.
 */
#include <gtest/gtest.h>

#include "seating/seatDecision.hpp"
#include "seating/seatLock.hpp"

namespace vantoro {
namespace {

TEST(SeatLockTest, RunsItsLengthAndItsClockFollows) {
  const EpochTime now{1'800'000'000s};
  const struct {
    Seconds age;
    bool isUpgraded;
    Seconds left;
    int step;
  } cases[] = {{10s, false, 21589s, 0},     {3h + 10min, false, 10199s, 6},
               {21598s, false, 1s, 11},     {21599s, false, 0s, 11},
               {-1h, false, 21599s, 0},     {0s, true, 5400s, 8},
               {1h + 29min, true, 60s, 11}, {2h, true, 0s, 11}};
  for (const auto& [age, isUpgraded, left, step] : cases) {
    // The full lock is 21599 seconds and an upgraded one 5400. A lock dated in the future counts
    // as just begun, and one past its end leaves 0 and not a negative time.
    EXPECT_EQ(lockTimeLeft(now - age, now, lockoutSeconds(isUpgraded)), left) << age.count();
    // The steps fit half hours gone from the full lock, even for an upgraded one: 5400 left means
    // 16199 gone, and 16199 / 1800 gives step 8.
    EXPECT_EQ(lockClockStep(left), step) << age.count();
  }
}

TEST(SeatDecisionTest, WeighsBlockLockAndEnergyInThatOrder) {
  using enum SeatAction;
  const AnswerMarks filled{{Mark::right}};
  const struct {
    const char* name;
    SeatState seat;
    Wallet wallet;
    int seatsFilled;
    SeatAction action;
  } cases[] = {
      {"just enough", {}, {.credits = 100}, 0, openQuestion},
      {"one short", {}, {.credits = 99}, 0, offerEnergy},
      {"ad token", {}, {.hasAdToken = true}, 30, openQuestion},
      {"filled is free and never locked",
       {.marks = filled, .lockTimeLeft = 1h},
       {},
       1,
       openQuestion},
      {"locked", {.lockTimeLeft = 1s}, {}, 0, showLock},
      {"asked", {.isAsked = true, .lockTimeLeft = 1h}, {.credits = 100}, 0, openQuestion},
      {"placeholder", {.hasQuestion = false}, {.credits = 100}, 0, reportNoQuestion},
      {"closed block, starting", {.isBlockOpen = false}, {.credits = 800}, 9, nothing},
      {"closed block", {.isBlockOpen = false, .lockTimeLeft = 1h}, {}, 10, showBlockLock},
  };
  for (const auto& [name, seat, wallet, seatsFilled, action] : cases) {
    // The first reason that applies wins. With 10 seats filled, a closed block shows its own lock
    // although the seat has an hour of lock left, and a question already asked opens in spite of
    // the same hour.
    EXPECT_EQ(decideSeat(seat, wallet, seatsFilled), action) << name;
  }
}

}  // namespace
}  // namespace vantoro
