#pragma once

#include "shared/kinds/enumText.hpp"

namespace vantoro {

/// The shop that a build is sold in.
enum class AppStore { apple, google, amazon };

constexpr auto storedTexts(AppStore) {
  return textList("apple", "google", "amazon");
}

}  // namespace vantoro
