/*
 * Names the strip's buttons, with texts that must keep the order of the enumerators.
 */
#pragma once

#include "shared/kinds/enumText.hpp"

namespace vantoro {

enum class StripButtonType { getZB, login, invite, reconnect, gameNetwork, help };

constexpr auto storedTexts(StripButtonType) {
  return textList("getZB", "login", "invite", "reconnect", "gameNetwork", "help");
}

}  // namespace vantoro
