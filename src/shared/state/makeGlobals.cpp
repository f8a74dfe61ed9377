#include "shared/state/makeGlobals.hpp"

#include "shared/state/gameConfig.hpp"

namespace vantoro {
namespace {

void copySwitches(Globals& globals, const GameConfig& config, const DebugSwitches& debug) {
  globals.showSeatQuestionNumber = debug.showSeatQuestionNumber;
  globals.shouldWipeSandbox = debug.shouldWipeSandbox;
  globals.isEditMode = debug.isEditMode;
  // The push service may still turn out to be missing once the game runs.
  globals.canUseGameThrive = !config.isSimulator && !config.isWindowsPhone();
}

}  // namespace

Globals makeGlobals(const GameConfig& config, const DebugSwitches& debug) {
  Globals globals;
  copySwitches(globals, config, debug);
  return globals;
}

}  // namespace vantoro
