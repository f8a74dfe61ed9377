/*
 * Pins down the plain arithmetic behind the cans and the texts of the pop-ups, with no game
 * running.
 */
#include <gmock/gmock.h>

#include <climits>

#include "progression/cans/canRules.hpp"
#include "progression/popups/popupFigures.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;

TEST(CanRules, SplitsARewardAndKeepsItWithinReason) {
  EXPECT_THAT(splitIntoCans(120), ElementsAre(50, 50, 10, 10));
  // The 5 left over after two cans of 10 is dropped, since no can is that small.
  EXPECT_THAT(splitIntoCans(25), ElementsAre(10, 10));
  EXPECT_THAT(splitIntoCans(9), ElementsAre());
  EXPECT_THAT(splitIntoCans(-500), ElementsAre());
  EXPECT_EQ(splitIntoCans(INT_MAX).size(), largestReward / largeCanCredits);
}

TEST(CanRules, ATelevisionCollectsTheCansOneAfterAnother) {
  // The delays follow a quarter of a sine wave. Three cans spread over 3000 ms, so the first goes
  // at 3000 * sin(30°) = 1500 and the second at 3000 * sin(60°) = 2598. Ten cans spread over 5000
  // ms, so the first goes at 5000 * sin(9°) = 782.
  EXPECT_NEAR(televisionCollectDelay(1, 3).count(), 1500, 1);
  EXPECT_NEAR(televisionCollectDelay(2, 3).count(), 2598, 1);
  EXPECT_NEAR(televisionCollectDelay(1, 10).count(), 782, 1);
  EXPECT_NEAR(televisionCollectDelay(10, 10).count(), 5000, 1);
}

TEST(PopupFigures, WordsTimesAndMultipliers) {
  const std::pair<Seconds, const char*> locks[]{{21599s, "5:59:59"}, {3605s, "1:00:05"},
                                                {3599s, "59:59"},    {60s, "01:00"},
                                                {59s, "59s"},        {1s, "01s"}};
  for (const auto& [time, text] : locks) EXPECT_EQ(lockTimeText(time), text);
  EXPECT_EQ(countdownText(59s), "0:00:59");

  // 7.2 keeps its decimal, but the rates above ten are rounded to whole numbers: 10.8 gives 11,
  // 24.6 gives 25 and the half in 10.5 goes up.
  const std::pair<double, const char*> rates[]{
      {1, "x1"}, {2 * 3.6, "x7.2"}, {3 * 3.6, "x11"}, {2 * 4.1 * 3, "x25"}, {10.5, "x11"}};
  for (const auto& [rate, text] : rates) EXPECT_EQ(multiplierText(rate), text);
}

}  // namespace
}  // namespace vantoro
