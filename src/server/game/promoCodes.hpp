#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vantoro {

class Json;
class Player;
struct Context;

/// What a promo code grants, as the server's answer to `getPromotion` gives it. A field that is
/// absent or false grants nothing; a 0 still counts, and adds its line to the text.
struct PromoReward {
  std::optional<int> specialRecharge;  ///< 2, 5 or 10 times the recharge speed.
  bool specialLockout = false;         ///< The shorter seat lock.
  std::optional<int> specialScaling;   ///< A cap of 160 or 240 tokens' worth of credits.
  std::optional<int> specialTokens;    ///< 80, 160 or 240 tokens' worth, past the cap.
  std::optional<int> specialWins;      ///< Instant wins.
  std::optional<int> specialHints;     ///< Fifty-fifties.
  std::optional<int> specialAsks;      ///< Ask-a-friends.
};

/// What came of a promo code.
struct PromoAnswer {
  /// What the reward was; nothing when none was given.
  std::optional<std::string> rewardText;
  /// No answer came: the server could not be reached, or it did not answer in time.
  bool isUnanswered = false;
};

/// The reward of an answer, or nothing when a field holds what no grant can be: a value of another
/// kind, a fraction, or a count of hints below 0 or beyond reason. Nothing of such an answer is
/// given, so that a broken answer never gives half a reward.
std::optional<PromoReward> readPromoReward(const Json& reply);

/// Gives the player the reward through the player's own operations, asks for the files to be saved
/// and then calls `tellServer`, which sends the new save where the server should hold it. Returns
/// the text that tells the player what came: the phrase `redeemReceieved`, ": ", then a line for
/// each grant. Plays the purchase sound when anything came.
std::string applyPromoReward(const Context& context, Player& player, const PromoReward& reward,
                             const std::function<void()>& tellServer = {});

}  // namespace vantoro
