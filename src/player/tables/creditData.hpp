#pragma once

#include <optional>
#include <string>

#include "platform/core/time.hpp"

namespace vantoro {

class Json;

/// The recharge keeps fractions of a second, since its interval is rarely a whole number of them.
using RechargeSpan = std::chrono::duration<double>;
using RechargeTime = std::chrono::sys_time<RechargeSpan>;

/// Energy that was granted while the energy bar could not change, or that is on its way to it.
struct CreditGrant {
  int amount = 0;
  bool allowOverMax = false;
  /// Names the reward that it pays, for a reward that the game would otherwise give again after a
  /// stop; empty for any other.
  std::string reward;

  friend bool operator==(const CreditGrant&, const CreditGrant&) = default;
};

/// The energy settings and the upgrades that the player owns.
struct CreditData {
  static constexpr int creditsScalingFactor = 10;
  /// The cost of a question, and the worth of one token on the energy bar.
  static constexpr int creditsToAnswer = 10 * creditsScalingFactor;
  /// For a right answer with the whole countdown left.
  static constexpr int creditsRefundedOnAnswer = creditsToAnswer;
  static constexpr int correctAnswerCredits = creditsToAnswer;
  static constexpr int standardCap = 80 * creditsScalingFactor;
  static constexpr int doubleCap = 160 * creditsScalingFactor;
  /// Fills the whole energy bar.
  static constexpr int maxPossibleCredits = 240 * creditsScalingFactor;

  /// When the next credits fall due, on the offset clock.
  std::optional<RechargeTime> time;

  bool halfLockoutTime = false;
  bool maxCreds200 = false;
  bool maxCreds300 = false;
  bool creditRatex2 = false;
  bool creditRatex5 = false;
  bool creditRatex10 = false;

  int maxQuesTilAdvert = 6;
  int quesTilAdvert = 6;

  /// Where the recharge and ordinary grants stop.
  int maxCredits = standardCap;
  RechargeSpan baseTimeBetweenCredits{72};
  RechargeSpan timeBetweenCredits{72};

  /// The cap and the speed of recharge that the owned upgrades give.
  int ownedCap() const {
    return maxCreds300 ? maxPossibleCredits : maxCreds200 ? doubleCap : standardCap;
  }
  int ownedRate() const { return creditRatex10 ? 10 : creditRatex5 ? 5 : creditRatex2 ? 2 : 1; }
};

/// A spin of the prize wheel whose prize has not been handed over in full. The hints it won are
/// already counted; its credits and its line in the history are still to come.
struct WheelSpin {
  int wedge = 0;
  EpochTime time{};  ///< Its line in the history is stamped with this or later.

  friend bool operator==(const WheelSpin&, const WheelSpin&) = default;
};

/// What the player holds. The defaults are a new player's.
struct ConsumableData {
  /// Changed only by EnergyAccount.
  int playerCredits = CreditData::standardCap;
  int fiftyfifties = 5;
  int instantWins = 5;
  int askFriend = 10;
  int imageTokens = 0;

  // The game server expects these; nothing here changes them.
  int removeOneAnswer = 5;
  int fiftyfiftiesLog = 0;
  int instantWinsLog = 0;
  int removeOneAnswerLog = 0;
  int askFriendLog = 0;

  /// Saved in the same file as the hints that it won, so that the two cannot part.
  std::optional<WheelSpin> wheelSpin;
};

/// Hints given at once, each added to what the player holds.
struct PowerUps {
  int fiftyfifties = 0;
  int instantWins = 0;
  int askFriend = 0;
};

inline constexpr const char* creditDataFile = "creditData.json";
inline constexpr const char* consumableDataFile = "consumableData.json";

/// The cap is worked out from the upgrades; the intervals are not read.
CreditData readCreditData(const Json& document);
Json writeCreditData(const CreditData& data);

ConsumableData readConsumableData(const Json& document);
Json writeConsumableData(const ConsumableData& data);

}  // namespace vantoro
