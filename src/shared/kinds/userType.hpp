#pragma once

#include "shared/kinds/enumText.hpp"

namespace vantoro {

/// How the player logged in: through the social network or one of the game networks.
enum class UserType { none, facebook, gamecenter, gameservices, gamecircle };

constexpr auto storedTexts(UserType) {
  return textList("", "facebook", "gamecenter", "gameservices", "gamecircle");
}

}  // namespace vantoro
