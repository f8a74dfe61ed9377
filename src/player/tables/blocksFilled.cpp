/*
 * Converts the earned achievements between BlocksFilled and one flat JSON object. Blocks lie under
 * their numbers and special achievements under the names in specialKeys, which reading and writing
 * both reach through keyOf. The writer needs the number of blocks from its caller, since the set
 * holds just the filled ones.
 */
#include "player/tables/blocksFilled.hpp"

#include <array>

#include "player/tables/fields.hpp"

namespace vantoro {
namespace {

// Ordered as the enumerators of SpecialAchievement, since keyOf looks a name up by position. A new
// enumerator needs its key at the same place; with too few keys the last entries would be null
// pointers.
constexpr std::array<const char*, specialAchievementCount> specialKeys{"allSeatsFilled",
                                                                       "threeCorrectInRow",
                                                                       "tenCorrectInRow",
                                                                       "twentyFiveCorrectInRow",
                                                                       "threeWrongInRow",
                                                                       "tenWrongInRow",
                                                                       "twentyFiveWrongInRow",
                                                                       "speedAnswer1",
                                                                       "speedAnswer2",
                                                                       "ask6Friends",
                                                                       "use6Wins",
                                                                       "dCh3",
                                                                       "dCh10",
                                                                       "dCh25",
                                                                       "rowChallengeComplete",
                                                                       "blockChallengeComplete",
                                                                       "randomChallengeComplete",
                                                                       "allPeopleFound"};

// Enumerators start at 1 and the array at 0: tenCorrectInRow is 3 and takes entry 2. A value
// outside the enum makes at() throw.
const char* keyOf(SpecialAchievement achievement) {
  return specialKeys.at(static_cast<int>(achievement) - 1);
}

}  // namespace

BlocksFilled readBlocksFilled(const Json& document) {
  BlocksFilled filled;
  for (const auto& [block, flag] : document.numberedItems()) {
    // A value that is not a boolean does not count as a filled block, even if it is truthy.
    if (flag.isBool() && flag.isTruthy()) filled.blocks.insert(block);
  }
  for (int number = 1; number <= specialAchievementCount; ++number) {
    const auto achievement = static_cast<SpecialAchievement>(number);
    if (document[keyOf(achievement)].boolOr(false)) filled.specials.insert(achievement);
  }
  readField(document["dCC"], filled.dCC);
  return filled;
}

// Blocks numbered above `numBlocks` are not written: with 3 blocks and {2, 5} filled, the flags
// are 1 false, 2 true, 3 false.
Json writeBlocksFilled(const BlocksFilled& filled, int numBlocks) {
  Json document = Json::object();
  for (int block = 1; block <= numBlocks; ++block) {
    document.set(std::to_string(block), filled.blocks.contains(block));
  }
  // Unearned specials get no key, which readBlocksFilled takes as false.
  for (const SpecialAchievement earned : filled.specials) document.set(keyOf(earned), true);
  if (filled.dCC > 0) document.set("dCC", filled.dCC);
  return document;
}

}  // namespace vantoro
