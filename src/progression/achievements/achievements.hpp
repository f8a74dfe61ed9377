#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/numbered.hpp"
#include "platform/core/signal.hpp"
#include "player/tables/blocksFilled.hpp"
#include "player/tables/creditData.hpp"
#include "shared/kinds/challengeKind.hpp"

namespace vantoro {

class Player;
struct Context;

/// The rules of the achievements, and of the rewards for a filled row and a completed challenge.
///
/// An achievement is earned once, but reported whenever a check finds that its condition holds.
/// Only checkBlocksFilled() and checkRowsFilled() save; the others leave that to the next
/// saveGameData(). A reward is saved as on its way before what earned it is saved as rewarded.
class Achievements {
public:
  static constexpr int creditsPerRowSeat = 10;
  static constexpr int challengeCredits = 500;

  Achievements(const Context& context, Player& player) : context_(context), player_(player) {}

  /// Takes the seats filled and the seats there are, by block. True when a block has just been
  /// filled and the venue has not: the prize wheel is then due, and `wheelEarned` has been heard.
  bool checkBlocksFilled(const Numbered<int>& filledPerBlock, const Numbered<int>& seatsPerBlock);
  /// Pays each row of `filledRows` that has no seat left and has not been paid.
  void checkRowsFilled();
  void checkCorrectWrongInRow();
  /// `seconds` is how long the countdown had run at a right answer.
  void checkFastAnswers(double seconds);
  void checkHintUsage();
  /// Counts a daily challenge as completed, and pays for it.
  void checkChallenges(ChallengeKind kind);
  /// Takes a flag for each kind of person in the crowd.
  void checkPeople(const std::vector<bool>& foundFlags);

  /// An achievement, by its number, deserves a bubble.
  Signal<int> announced;
  /// The game network is to hear of an achievement.
  Signal<int> reported;
  /// Friends may be told.
  Signal<> blockFilled;
  /// A filled block has earned the prize wheel. It must be due before the block is saved as
  /// rewarded, and this is heard first.
  Signal<> wheelEarned;
  /// Credits to pay as cans, and the reward that they pay (see CreditGrant).
  Signal<int, const std::string&> rewardDue;
  /// The host explains the first filled row, and then pays the `rowRewardSize` that the energy
  /// account holds.
  Signal<> firstRowFilled;

  /// The first row's reward while the host holds it, as it is to be saved meanwhile.
  std::optional<CreditGrant> heldRowReward() const;

private:
  int indexOf(SpecialAchievement achievement) const;
  /// False when the player had it already.
  bool earn(SpecialAchievement achievement);
  /// Also false, and silent, for one that the edition does not offer.
  bool earnAndReport(SpecialAchievement achievement);
  void earnBlock(int block);
  void record(int index, std::string text);
  void announce(int index);

  const Context& context_;
  Player& player_;
  std::string heldRow_;  ///< The reward that `rowRewardSize` pays.
};

}  // namespace vantoro
