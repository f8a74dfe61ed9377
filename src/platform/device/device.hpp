#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.hpp"

namespace vantoro {

enum class OperatingSystem { android, iOS, windowsPhone, desktop };

struct Locale {
  std::string language = "en";
  std::optional<std::string> country;
  std::string identifier = "en";  ///< Such as "en_GB".

  /// From a name such as "pt_BR.UTF-8". One that names no language gives English.
  static Locale fromPosixName(std::string_view name);
};

/// The phone, tablet or television that the game runs on, or that the window stands in for.
struct Device {
  std::string kind;  ///< Its name in the table: "tablet", "firetv", ...
  OperatingSystem system = OperatingSystem::android;
  std::string model;
  std::string systemVersion;
  int androidApiLevel = 0;  ///< 0 on other systems.
  Vec2 nativePixels;        ///< The real device's screen, the way it is usually held.
  double diagonalInches = 0;
  bool isSimulator = false;

  // What the native layer on Android reports before the game starts.
  bool isFireTv = false;
  bool isAndroidTv = false;
  bool isFireTvStick = false;

  std::string id;  ///< The same at every start on one machine; lower-case hexadecimal.
  Locale locale;

  /// "Android", "iPhone OS", "WinPhone", or "Mac OS X" for the simulator.
  std::string_view platformName() const;
  bool isAndroid() const { return system == OperatingSystem::android; }
  bool isWindowsPhone() const { return system == OperatingSystem::windowsPhone; }

  /// One of kinds(), without an id or a locale.
  static std::optional<Device> ofKind(std::string_view kind);
  /// The first is the default.
  static std::vector<std::string> kinds();
};

}  // namespace vantoro
