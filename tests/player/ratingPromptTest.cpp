/*
 * Follows one RatingPrompt from its first threshold to the point where it never asks again.
 */
#include <gmock/gmock.h>

#include "player/progress.hpp"

namespace vantoro {
namespace {

TEST(RatingPrompt, AsksOnceAtAWholeHundred) {
  RatingPrompt rating{.nextRateMe = 150};
  EXPECT_FALSE(rating.takeDue(199, /*disableRatings=*/false));
  EXPECT_EQ(rating.nextRateMe, 200);
  // A prompt held back by disabled ratings stays due, so the next call can take it.
  EXPECT_FALSE(rating.takeDue(200, /*disableRatings=*/true));
  EXPECT_TRUE(rating.takeDue(200, /*disableRatings=*/false));
  EXPECT_TRUE(rating.refusedRateMe);
  EXPECT_EQ(rating.nextRateMe, RatingPrompt::neverAgain);
  EXPECT_FALSE(rating.takeDue(RatingPrompt::neverAgain, /*disableRatings=*/false));
}

}  // namespace
}  // namespace vantoro
