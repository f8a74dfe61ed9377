#include "shared/state/makeGlobals.hpp"

#include "platform/device/settings.hpp"
#include "platform/display/stage.hpp"
#include "platform/platform.hpp"

namespace vantoro {
namespace {

constexpr std::pair<std::string_view, bool Globals::*> buildSwitches[] = {
    {"isDebug", &Globals::isDebug},
    {"isVideoBuild", &Globals::isVideoBuild},
    {"isAmazon", &Globals::isAmazon},
    {"isNorvelt", &Globals::isNorvelt},
    {"canUseFacebookSDK", &Globals::canUseFacebookSDK},
    {"canUseHelpshift", &Globals::canUseHelpshift},
    {"usingIncentivisedVungleAds", &Globals::usingIncentivisedVungleAds},
    {"usingSingleBlockUnlock", &Globals::usingSingleBlockUnlock},
    {"isUsingFriendLockPanels", &Globals::isUsingFriendLockPanels},
    {"canFilterBG", &Globals::canFilterBG},
    {"shouldSegmentZBCharging", &Globals::shouldSegmentZBCharging},
    {"showSeatQuestionNumber", &Globals::showSeatQuestionNumber},
    {"ugc", &Globals::ugc},
};

constexpr double cornersToPopupSide = 30;
constexpr double bubbleMarginShare = 0.03;
constexpr double cameraTopMargin = 50;

void readSwitches(Globals& globals, const Settings& settings) {
  for (const auto& [name, field] : buildSwitches) {
    globals.*field = settings.flag(name, globals.*field);
  }
  if (globals.isVideoBuild) globals.isDebug = true;
  if (globals.isAmazon) globals.usingIncentivisedVungleAds = false;
  if (globals.isSimulator) globals.isNorvelt = false;
  if (!globals.canUseFacebookSDK) globals.isUsingFriendLockPanels = false;
  globals.canUseGameThrive = !globals.isSimulator && !globals.isWindowsPhone();
}

void measure(Globals& globals, const DisplayMetrics& metrics) {
  globals.CW = metrics.contentSize.x;
  globals.CH = metrics.contentSize.y;
  globals.CWp = std::min(globals.CW, globals.CH);
  globals.CHp = std::max(globals.CW, globals.CH);
  globals.popupSize = std::min(metrics.actualSize.x, metrics.actualSize.y);
  globals.popupCornerRad = globals.popupSize / cornersToPopupSide;
  globals.offset = bubbleMarginShare * metrics.actualSize.x;
  // The venue is always built upright, whichever way the device lies.
  const double uprightTop = metrics.isLandscape() ? metrics.screenOrigin.x : metrics.screenOrigin.y;
  globals.screenY = cameraTopMargin - uprightTop;
}

}  // namespace

Globals makeGlobals(const Platform& platform) {
  Globals globals;
  globals.OS = platform.device.system;
  globals.isSimulator = platform.device.isSimulator;
  globals.imageSuffix = platform.stage.imageSuffix();
  readSwitches(globals, platform.settings);
  measure(globals, platform.stage.metrics());
  return globals;
}

}  // namespace vantoro
