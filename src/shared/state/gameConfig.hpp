#pragma once

#include <optional>
#include <string>

#include "platform/core/easing.hpp"
#include "platform/core/time.hpp"
#include "platform/device/device.hpp"
#include "shared/kinds/appStore.hpp"
#include "shared/kinds/userType.hpp"

namespace vantoro {

class Platform;

/// What a build is and the machine that it runs on: the build switches, the platform and the
/// constants of layout and motion. Made once, before the first frame, and never written again, so
/// everyone holds it as `const GameConfig&`. A switch that a developer may toggle while the game
/// runs belongs to DebugSwitches instead.
struct GameConfig {
  // ---- Build switches, from the settings of the same names ----

  bool isDebug = false;
  bool isVideoBuild = false;  ///< For recording trailers: a debug build without the extras.
  bool isAmazon = false;
  bool isNorvelt = false;  ///< The television maker's build.
  bool canUseFacebookSDK = true;
  bool canUseHelpshift = true;
  bool canShowAds = true;
  bool usingIncentivisedVungleAds = true;  ///< Rewarded videos are offered.
  bool usingSingleBlockUnlock = true;
  bool isUsingFriendLockPanels = false;
  bool canFilterBG = false;
  bool shouldSegmentZBCharging = false;
  bool ugc = false;  ///< Community questions.
  int ugcRoundLength = 8;
  UserType gameNetworkSim = UserType::gameservices;
  std::string versionNumber = "2.00.09";  ///< Compared as text.
  int appVersion = 1;
  bool shouldTurnOffNetwork = false;

  // ---- The machine ----

  OperatingSystem OS{};
  bool isSimulator = false;
  std::string imageSuffix;  ///< "@2x" is the half-resolution set.

  // ---- Layout and motion ----

  Milliseconds popupTransOnTime = 500ms;  ///< Every pop-up's slide-in.
  Milliseconds popupTransOffTime = 300ms;
  Easing popupTransOnEasing = easing::outBack;
  Easing popupTransOffEasing = easing::inBack;
  double seatScale = 0.8;  ///< Of the seats and the crowd in the venue.
  double seatHueShift = -10;
  int totalAchievements = 36;
  Milliseconds pubAdMaxTime = 5min;  ///< The billboards' round.

  bool isAndroid() const { return OS == OperatingSystem::android; }
  bool isIOS() const { return OS == OperatingSystem::iOS; }
  bool isWindowsPhone() const { return OS == OperatingSystem::windowsPhone; }
  std::optional<AppStore> store() const;
};

/// The build as a run starts: the switches from the settings, then the rules that tie them
/// together. A video build is a debug build, an Amazon build offers no rewarded videos, the
/// simulator is never the television maker's build, and without the social network there are no
/// friend panels.
GameConfig makeGameConfig(const Platform& platform);

/// The shop of a build; none on a desktop or Windows Phone, and Apple's in the simulator.
std::optional<AppStore> storeOf(OperatingSystem system, bool isSimulator, bool isAmazon);

/// What a developer may toggle while the game runs. The shell holds the one `DebugSwitches&`: the
/// wipe of the saves (`Shell::removeData`, which the venue's debug panel and the remote's cheats
/// ask for) sets `shouldWipeSandbox`, and the scene trips clear `isEditMode`. Everyone else reads
/// them through `Context::debug`.
struct DebugSwitches {
  bool showSeatQuestionNumber = false;  ///< Seats are labelled with their questions' numbers.
  bool shouldWipeSandbox = false;       ///< Suspend and exit save nothing.
  bool isEditMode = false;              ///< The venue editor is in front.
};

/// `showSeatQuestionNumber` from the setting of that name; the others start off.
DebugSwitches makeDebugSwitches(const Platform& platform);

}  // namespace vantoro
