/*
 * Decides whether a rating request is due, and uses up the chance.
 */
#include "questions/play/ratingCheck.hpp"

#include "shared/state/globals.hpp"

namespace vantoro {
namespace {

constexpr int ratingStep = 100;
constexpr int neverAgain = 10000;

}  // namespace

bool takeDueRating(Globals& globals) {
  const int threshold = std::clamp(globals.nextRateMe, 0, neverAgain);
  // Rounds up: 250 becomes 300, while 0 and 300 stay; the clamp keeps the sum from overflowing.
  globals.nextRateMe = (threshold + ratingStep - 1) / ratingStep * ratingStep;
  if (globals.seatsFilled < globals.nextRateMe || globals.refusedRateMe || globals.disableRatings) {
    return false;
  }
  globals.refusedRateMe = true;
  globals.nextRateMe = neverAgain;
  return true;
}

}  // namespace vantoro
