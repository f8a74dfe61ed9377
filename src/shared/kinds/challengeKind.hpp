#pragma once

#include "shared/kinds/enumText.hpp"

namespace vantoro {

/// Which seats a daily challenge asks the player to fill.
enum class ChallengeKind { block, row, random };

constexpr auto storedTexts(ChallengeKind) {
  return textList("block", "row", "random");
}

}  // namespace vantoro
