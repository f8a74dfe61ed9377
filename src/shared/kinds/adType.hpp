#pragma once

#include "shared/kinds/enumText.hpp"

namespace vantoro {

/// What an advert is asked for: energy, lifting a seat lock, an advert token, or the offer wall.
enum class AdType { zorbit, locked, question, offerwall };

constexpr auto storedTexts(AdType) {
  return textList("zorbit", "locked", "question", "offerwall");
}

}  // namespace vantoro
