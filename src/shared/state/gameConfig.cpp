/*
 * Settles a build's configuration in three steps: facts from the device and the stage, then
 * overrides from the settings, then rules that force dependent switches. The rules come last so
 * that no setting can undo them. The choice of store is a separate function of three values, which
 * GameConfig::store() calls with its own fields.
 */
#include "shared/state/gameConfig.hpp"

#include "platform/device/settings.hpp"
#include "platform/display/stage.hpp"
#include "platform/platform.hpp"

namespace vantoro {
namespace {

// Pairs each setting's name with the member it fills, so that one loop reads them all. A switch
// that is not listed keeps its default.
constexpr std::pair<std::string_view, bool GameConfig::*> buildSwitches[] = {
    {"isDebug", &GameConfig::isDebug},
    {"isVideoBuild", &GameConfig::isVideoBuild},
    {"isAmazon", &GameConfig::isAmazon},
    {"isNorvelt", &GameConfig::isNorvelt},
    {"canUseFacebookSDK", &GameConfig::canUseFacebookSDK},
    {"canUseHelpshift", &GameConfig::canUseHelpshift},
    {"usingIncentivisedVungleAds", &GameConfig::usingIncentivisedVungleAds},
    {"usingSingleBlockUnlock", &GameConfig::usingSingleBlockUnlock},
    {"isUsingFriendLockPanels", &GameConfig::isUsingFriendLockPanels},
    {"canFilterBG", &GameConfig::canFilterBG},
    {"shouldSegmentZBCharging", &GameConfig::shouldSegmentZBCharging},
    {"ugc", &GameConfig::ugc},
    {"shouldTurnOffNetwork", &GameConfig::shouldTurnOffNetwork},
};

}  // namespace

std::optional<AppStore> GameConfig::store() const {
  return storeOf(OS, isSimulator, isAmazon);
}

GameConfig makeGameConfig(const Platform& platform) {
  GameConfig config;
  config.OS = platform.device.system;
  config.isSimulator = platform.device.isSimulator;
  config.imageSuffix = platform.stage.imageSuffix();
  for (const auto& [name, field] : buildSwitches) {
    // The member's present value serves as the fallback, which leaves the defaults in the struct
    // as the single place to change them.
    config.*field = platform.settings.flag(name, config.*field);
  }
  // The cast drops any fraction, so 8.9 gives 8.
  config.ugcRoundLength =
      static_cast<int>(platform.settings.number("ugcRoundLength").value_or(config.ugcRoundLength));
  if (const auto seconds = platform.settings.number("pubAdMaxTime")) {
    // The setting counts seconds and the member milliseconds; the conversion turns 1.5 into 1500
    // ms.
    config.pubAdMaxTime = std::chrono::duration<double>(*seconds);
  }
  // Wins over the settings: a video build is a debug build even where "isDebug" is false.
  if (config.isVideoBuild) config.isDebug = true;
  if (config.isAmazon) config.usingIncentivisedVungleAds = false;
  if (config.isSimulator) config.isNorvelt = false;
  if (!config.canUseFacebookSDK) config.isUsingFriendLockPanels = false;
  return config;
}

// The order decides where several conditions hold: an Amazon build in the simulator gets Apple's
// store, and an Amazon build on Android gets Amazon's, not Google's.
std::optional<AppStore> storeOf(OperatingSystem system, bool isSimulator, bool isAmazon) {
  if (system == OperatingSystem::iOS || isSimulator) return AppStore::apple;
  if (isAmazon) return AppStore::amazon;
  if (system == OperatingSystem::android) return AppStore::google;
  return std::nullopt;
}

DebugSwitches makeDebugSwitches(const Platform& platform) {
  DebugSwitches debug;
  debug.showSeatQuestionNumber =
      platform.settings.flag("showSeatQuestionNumber", debug.showSeatQuestionNumber);
  return debug;
}

}  // namespace vantoro
