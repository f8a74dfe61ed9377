/*
 * Finds the store through storeOf(), so GameConfig's order of precedence applies.
 */
#include "shared/state/globals.hpp"

#include "shared/state/gameConfig.hpp"

namespace vantoro {

std::optional<AppStore> Globals::store() const {
  return storeOf(OS, isSimulator, isAmazon);
}

}  // namespace vantoro
