/*
 * Holds the prize table, tells which wedge a rotation puts under the pointer, and words the result
 * for the player and the history.
 */
#include "progression/wheel/wheelPrizes.hpp"

#include <array>
#include <cmath>

#include "platform/core/geometry.hpp"
#include "player/tables/history.hpp"
#include "shared/catalogue/phrases.hpp"

namespace vantoro {
namespace {

// Wedges 3 and 6 hold the same prize, and friends' timelines know both by the second's number.
constexpr std::array<WheelPrize, wedgeCount> prizes{{
    {"YouLose", "YouLose_fw", "wonNothing", 1},
    {"ZBx6", "ZBx6_fw", "won6Cans", 2, 300},
    {"ZBx4", "ZBx4_o_fw", "won4Cans", 6, 200},
    {"ZBx8", "ZBx8_fw", "won8Cans", 4, 400},
    {"IwinX2", "TellMex2_fw", "won2IWins", 5, 0, 2},
    {"ZBx4", "ZBx4_p_fw", "won4Cans", 6, 200},
    {"HintHintX4", "5050x4_fw", "won4Hints", 7, 0, 0, 4},
    {"ZBx10", "ZBx10_fw", "won10Cans", 8, 500},
}};

constexpr const char* sadFace = " :(";

}  // namespace

// Wedges count from 1, and at() throws for a number outside the table.
const WheelPrize& wheelPrize(int wedge) {
  return prizes.at(wedge - 1);
}

// Half a wedge is added so that the border lies midway between two middles. With eight wedges of
// 45 degrees, a rotation of -45 gives 1, 45 gives 7, and 0 gives 0, which stands for the last
// wedge.
int wedgeUnderPointer(double rotation) {
  const auto wedge =
      static_cast<int>(flooredMod(std::floor(-rotation / wedgeAngle + 0.5), wedgeCount));
  return wedge == 0 ? wedgeCount : wedge;
}

// The signed distance to the nearest middle: with wedges of 45 degrees, 50 gives 5 and 40 gives
// -5.
double offsetFromWedge(double rotation) {
  const double offset = flooredMod(rotation, wedgeAngle);
  return offset > wedgeAngle / 2 ? offset - wedgeAngle : offset;
}

std::string resultMessage(const WheelPrize& prize, const Phrases& phrases) {
  const std::string you = phrases("you");
  return you + " " + phrases.fill(prize.phrase, you) + (prize.isNothing() ? sadFace : ".");
}

HistoryEvent prizeHistoryEvent(const WheelPrize& prize, const Phrases& phrases) {
  return {.name = phrases("rewardUnlocked"),
          .value = phrases(prize.phrase) + " " + phrases("onBonusWheel") +
                   (prize.isNothing() ? sadFace : ""),
          .type = HistoryEventType::wheelPrize,
          .id = prize.historyId};
}

}  // namespace vantoro
