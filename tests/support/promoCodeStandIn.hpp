#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/json/json.hpp"

namespace vantoro {

struct GameServerCall;

/// The promo codes that the game server keeps: each code's reward fields, and who has used which.
/// A code rewards each player once.
struct PromoCodes {
  std::map<std::string, Json> rewards;                  ///< By code.
  std::set<std::pair<std::string, std::string>> spent;  ///< Player id and code.
};

/// {"promoCodes": {"CODE": {"specialTokens": 80, ...}, ...}}; codes seeded again are replaced.
void seedPromoCodes(const Json& seed, PromoCodes& codes);

/// Answers `getPromotion`: the code's reward fields, or a refusal for a code that the server does
/// not know or that the player has used.
Json answerPromotion(const GameServerCall& call, PromoCodes& codes);

}  // namespace vantoro
