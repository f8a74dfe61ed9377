#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/geometry.hpp"
#include "platform/display/scope.hpp"
#include "screens/settings/privacyPage.hpp"
#include "shared/kinds/language.hpp"
#include "shared/kinds/userType.hpp"

namespace vantoro {

class Player;
class Shell;
struct Context;
struct Server;

/// What the switches and buttons of the settings page do. It draws nothing but the privacy page,
/// and its alerts, requests and privacy page outlive the page.
class SettingsActions {
public:
  /// The last two are permissions on the social network.
  enum class Option { notifications, tutorials, soundEffects, vibration, friends, email };

  SettingsActions(Context& context, Player& player, Server& server, Shell& shell);
  ~SettingsActions();

  bool isOn(Option option) const;
  /// The code of the advert network used last, which the version line ends with.
  const std::string& lastAdNetwork() const;
  /// Saves at once. A permission that is turned on is asked for, and may be `refused` later.
  void set(Option option, bool isOn);
  /// Builds the game again in that language.
  void changeLanguage(Language language);
  /// Asks before it wipes the progress.
  void offerReset();

  // Each of these needs the network, and says so when there is none.

  void logOut(UserType network);
  void redeem();
  void showPrivacyPolicy();

  /// The option is off again.
  Signal<Option> refused;
  /// The phrases are the new ones, and the game is about to be saved and rebuilt.
  Signal<> languageChanged;
  Signal<UserType> loggingOut;
  Signal<> redeemWanted;

private:
  void askPermission(Option option);
  void refuse(Option option);
  void showResetAlert();
  void whenOnline(const char* titleKey, std::string offlineMessage, std::function<void()> action);
  void openPrivacyPage();

  Context& context_;
  Player& player_;
  Server& server_;
  Shell& shell_;
  bool isProbing_ = false;
  PrivacyPage privacyPage_;
  Task resetAlert_;
  Scope scope_;
};

}  // namespace vantoro
