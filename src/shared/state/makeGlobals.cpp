#include "shared/state/makeGlobals.hpp"

#include "platform/display/stage.hpp"
#include "platform/platform.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {
namespace {

constexpr double cameraTopMargin = 50;

void copySwitches(Globals& globals, const GameConfig& config, const DebugSwitches& debug) {
  globals.showSeatQuestionNumber = debug.showSeatQuestionNumber;
  globals.shouldWipeSandbox = debug.shouldWipeSandbox;
  globals.isEditMode = debug.isEditMode;
  // The push service may still turn out to be missing once the game runs.
  globals.canUseGameThrive = !config.isSimulator && !config.isWindowsPhone();
}

void measure(Globals& globals, const DisplayMetrics& metrics) {
  // The venue is always built upright, whichever way the device lies.
  const double uprightTop = metrics.isLandscape() ? metrics.screenOrigin.x : metrics.screenOrigin.y;
  globals.screenY = cameraTopMargin - uprightTop;
}

}  // namespace

Globals makeGlobals(const Platform& platform, const GameConfig& config,
                    const DebugSwitches& debug) {
  Globals globals;
  copySwitches(globals, config, debug);
  measure(globals, platform.stage.metrics());
  return globals;
}

}  // namespace vantoro
