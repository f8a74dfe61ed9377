#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "seating/challengePatterns.hpp"
#include "shared/kinds/challengeKind.hpp"

namespace vantoro {

class Random;
class SeatingPlan;

/// What a challenge is chosen from.
struct ChallengeBoard {
  const SeatingPlan& seating;
  std::function<bool(int seatNumber)> isFilled;
  std::function<bool(int block)> isBlockUnlocked;
  ChallengePatterns patterns;
};

struct ChosenChallenge {
  ChallengeKind kind = ChallengeKind::random;
  std::vector<int> seats;  ///< All of them are empty.
};

/// A patch of the emptiest open block on even days and an untouched row of six or more on odd ones;
/// failing the one, the other; failing both, up to eight seats anywhere. Nothing when every open
/// block is full.
std::optional<ChosenChallenge> chooseChallenge(const ChallengeBoard& board, int dayOfYear,
                                               Random& random);

}  // namespace vantoro
