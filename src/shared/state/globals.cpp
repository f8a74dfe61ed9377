#include "shared/state/globals.hpp"

namespace vantoro {

std::optional<AppStore> Globals::store() const {
  if (isIOS() || isSimulator) return AppStore::apple;
  if (isAmazon) return AppStore::amazon;
  if (isAndroid()) return AppStore::google;
  return std::nullopt;
}

}  // namespace vantoro
