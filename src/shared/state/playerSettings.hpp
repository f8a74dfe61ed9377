#pragma once

namespace vantoro {

/// What the player has switched on or off. Player alone changes it, through Player::setSetting(),
/// and saves it; the rest of the game reads it through the Context.
struct PlayerSettings {
  bool canPlayAudio = true;
  bool canVibrate = false;  ///< Vibrates only on a device that has a vibrator.
  bool isUsingTutorials = true;
  bool isUsingNotifications = false;  ///< The host's news of the day.
  bool isAllowingLocalNotifications = true;
};

/// Names a setting to Player::setSetting().
enum class Setting {
  canPlayAudio,
  canVibrate,
  isUsingTutorials,
  isUsingNotifications,
  isAllowingLocalNotifications,
};

/// The member that holds `setting`.
constexpr bool PlayerSettings::*settingField(Setting setting) {
  switch (setting) {
    case Setting::canPlayAudio: return &PlayerSettings::canPlayAudio;
    case Setting::canVibrate: return &PlayerSettings::canVibrate;
    case Setting::isUsingTutorials: return &PlayerSettings::isUsingTutorials;
    case Setting::isUsingNotifications: return &PlayerSettings::isUsingNotifications;
    case Setting::isAllowingLocalNotifications:
      return &PlayerSettings::isAllowingLocalNotifications;
  }
  return &PlayerSettings::canPlayAudio;
}

}  // namespace vantoro
