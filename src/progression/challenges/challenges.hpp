#pragma once

#include <optional>
#include <set>

#include "platform/display/scope.hpp"
#include "shared/kinds/challengeKind.hpp"

namespace vantoro {

class Player;
struct Context;

/// The seats in today's challenge of each kind, and those of them still to answer.
struct ChallengeNumbers {
  int maxRow = 0;
  int maxBlock = 0;
  int maxRandom = 0;
  int currentRow = 0;
  int currentBlock = 0;
  int currentRandom = 0;

  int maxOf(ChallengeKind kind) const;
  int currentOf(ChallengeKind kind) const;
};

/// The daily challenge: which seats are marked, and how many are left. It reads the seats' state
/// from the player's tables and draws nothing; the venue colours the chairs from markOf().
class Challenges {
public:
  Challenges(const Context& context, Player& player);

  /// Ends the challenge and forgets its seats.
  void resetNumChallenges();
  /// Chooses today's challenge in place of any other, and opens the daily bonus a little later.
  void setTodaysChallenges();
  /// Takes up the challenge of `savedChalData`. One whose seats have all been filled is completed.
  /// A daily bonus that is owed and was not offered in this run is offered a little later.
  void recreateButtons();
  /// A seat has been filled. Harmless for one that is not part of the challenge, or is counted.
  void filledSeat(int seatNumber);
  /// Offers the daily bonus, which stays owed in `savedChalData` until it has paid.
  void createDailyBonus();

  /// The colour of a seat's chair. It outlasts the challenge, until the next day or start.
  std::optional<ChallengeKind> markOf(int seatNumber) const;
  ChallengeNumbers getChallengeNumbers() const;
  std::optional<int> getBlockWithCurrentChallenge() const { return block_; }
  void setBlockWithCurrentChallenge(std::optional<int> block) { block_ = block; }

  /// markOf() has changed for some seats.
  Signal<> marksChanged;

  // For the bubble, the strip, the achievements and the host.

  Signal<> dayStarted;
  Signal<> restored;
  Signal<ChallengeKind> announced;
  Signal<ChallengeKind, int /*seatsLeft*/> counted;
  Signal<ChallengeKind> withdrawn;
  Signal<ChallengeKind> completed;
  /// True when the host is first to explain what the bonus is.
  Signal<bool> dailyBonusDue;

private:
  void forget();
  /// Marks the seats of `savedChalData`.
  void start(ChallengeKind kind);
  void complete();
  void storeCount(std::optional<int> seatsLeft);

  const Context& context_;
  Player& player_;
  std::optional<ChallengeKind> kind_;
  std::set<int> marked_;
  std::set<int> open_;
  std::optional<int> block_;
  bool isBonusOffered_ = false;  ///< In this run.
  Scope scope_;
};

}  // namespace vantoro
