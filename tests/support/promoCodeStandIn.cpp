/*
 * Keeps promo codes seeded from JSON, and answers a player's voucher with the code's reward fields
 * the first time and with an `error` field otherwise.
 */
#include "support/promoCodeStandIn.hpp"

#include "support/gameServerStandIn.hpp"

namespace vantoro {

void seedPromoCodes(const Json& seed, PromoCodes& codes) {
  for (const auto& [code, reward] : seed["promoCodes"].members()) {
    if (reward.isObject()) codes.rewards[code] = reward;
  }
}

Json answerPromotion(const GameServerCall& call, PromoCodes& codes) {
  const std::string player = call.field("player_id");
  const std::string code = call.field("voucher");
  const auto reward = codes.rewards.find(code);
  if (player.empty() || reward == codes.rewards.end()) {
    return Json::object({{"error", "Unknown code"}});
  }
  // `emplace` tests and records the pair in one step, so asking successfully also spends the code.
  if (!codes.spent.emplace(player, code).second) {
    return Json::object({{"error", "Code already used"}});
  }
  return reward->second;
}

}  // namespace vantoro
