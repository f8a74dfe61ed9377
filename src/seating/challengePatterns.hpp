#pragma once

#include <functional>
#include <string>
#include <vector>

#include "seating/blockLayout.hpp"

namespace vantoro {

class Json;

/// A compact patch of seats that a daily block challenge may ask for.
struct BlockChallengePattern {
  int block = 0;
  std::vector<std::string> seats;  ///< By name.

  friend bool operator==(const BlockChallengePattern&, const BlockChallengePattern&) = default;
};

using ChallengePatterns = std::vector<BlockChallengePattern>;

inline constexpr const char* challengePatternsFile = "blockChallenges.json";

/// Every patch of three rows by three seats, block by block, then every patch of two rows by four.
ChallengePatterns defineBlockChallenges(const Layout& layout);

/// Drops the patterns that hold a seat for whose name `isFilled` answers true.
void pruneBlockChallenges(ChallengePatterns& patterns,
                          const std::function<bool(const std::string&)>& isFilled);

/// Skips whatever is not a pattern.
ChallengePatterns readChallengePatterns(const Json& document);
Json writeChallengePatterns(const ChallengePatterns& patterns);

}  // namespace vantoro
