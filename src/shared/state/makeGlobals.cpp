#include "shared/state/makeGlobals.hpp"

#include "shared/state/gameConfig.hpp"

namespace vantoro {
namespace {

void copySwitches(Globals& globals, const GameConfig& config) {
  // The push service may still turn out to be missing once the game runs.
  globals.canUseGameThrive = !config.isSimulator && !config.isWindowsPhone();
}

}  // namespace

Globals makeGlobals(const GameConfig& config) {
  Globals globals;
  copySwitches(globals, config);
  return globals;
}

}  // namespace vantoro
