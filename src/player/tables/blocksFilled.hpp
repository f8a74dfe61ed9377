#pragma once

#include <set>

namespace vantoro {

class Json;

/// The achievements that follow those of the blocks, in their order. Each is saved under its name.
enum class SpecialAchievement {
  allSeatsFilled = 1,
  threeCorrectInRow,
  tenCorrectInRow,
  twentyFiveCorrectInRow,
  threeWrongInRow,
  tenWrongInRow,
  twentyFiveWrongInRow,
  speedAnswer1,
  speedAnswer2,
  ask6Friends,
  use6Wins,
  dCh3,
  dCh10,
  dCh25,
  rowChallengeComplete,
  blockChallengeComplete,
  randomChallengeComplete,
  allPeopleFound,
};

inline constexpr int specialAchievementCount = static_cast<int>(SpecialAchievement::allPeopleFound);

/// Achievements 1 to `numBlocks` are the blocks.
constexpr int achievementIndex(SpecialAchievement achievement, int numBlocks) {
  return numBlocks + static_cast<int>(achievement);
}

/// The achievements that the player has earned. Only a reset or a merge takes one away.
struct BlocksFilled {
  std::set<int> blocks;  ///< The numbers of the filled blocks.
  std::set<SpecialAchievement> specials;
  int dCC = 0;  ///< Daily challenges completed.

  friend bool operator==(const BlocksFilled&, const BlocksFilled&) = default;
};

inline constexpr const char* blocksFilledFile = "filledBlocks.json";

BlocksFilled readBlocksFilled(const Json& document);
/// Writes a flag for each of `numBlocks` blocks, filled or not.
Json writeBlocksFilled(const BlocksFilled& filled, int numBlocks);

}  // namespace vantoro
