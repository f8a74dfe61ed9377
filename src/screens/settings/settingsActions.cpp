/*
 * Carries out what the settings pages ask for, and tells them the outcome through events. An
 * option is either a setting of the player or a permission of the social network, and `isOn` and
 * `set` choose the store by which of two lookups has an answer. Logging out, redeeming and the
 * privacy policy first pass through `whenOnline`, which runs the action or shows an alert. A reset
 * goes through a claim on the screen, a short wait and a dialog before the shell is told.
 */
#include "screens/settings/settingsActions.hpp"

#include <optional>

#include "platform/alerts/alerts.hpp"
#include "platform/device/settings.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
#include "server/server.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/phraseAlert.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// The touch must be over before a dialog takes the screen, and the screen must have its size back
/// before the shell follows it again.
constexpr Milliseconds beforeResetAlert = 50ms;
constexpr Milliseconds afterResetAlert = 250ms;

using Permission = SocialPermission LoginState::Social::*;

/// The social network's permission that a switch stands for, if it stands for one.
std::optional<Permission> permissionOf(SettingsActions::Option option) {
  // A pointer to a member, so that reading and granting can share one path for both permissions.
  if (option == SettingsActions::Option::friends) return &LoginState::Social::facebookUserFriends;
  if (option == SettingsActions::Option::email) return &LoginState::Social::facebookEmail;
  return std::nullopt;
}

}  // namespace

SettingsActions::SettingsActions(Context& context, Player& player, Server& server, Shell& shell)
    : context_(context),
      player_(player),
      server_(server),
      shell_(shell),
      privacyPage_(context),
      scope_(context.scheduler) {}

SettingsActions::~SettingsActions() = default;

namespace {

/// The player's setting behind an option; none for a permission of the social network.
std::optional<Setting> settingOf(SettingsActions::Option option) {
  using Option = SettingsActions::Option;
  switch (option) {
    case Option::notifications: return Setting::isAllowingLocalNotifications;
    case Option::tutorials: return Setting::isUsingTutorials;
    case Option::soundEffects: return Setting::canPlayAudio;
    case Option::vibration: return Setting::canVibrate;
    case Option::friends:
    case Option::email: break;
  }
  return std::nullopt;
}

}  // namespace

const std::string& SettingsActions::lastAdNetwork() const {
  return player_.progress().counters.lastAdNetwork;
}

bool SettingsActions::isOn(Option option) const {
  if (const auto setting = settingOf(option)) return player_.settings().*settingField(*setting);
  const auto permission = permissionOf(option);
  // With neither a setting nor a permission behind it, an option counts as off.
  return permission && (context_.login.social.*(*permission)).granted;
}

void SettingsActions::set(Option option, bool isOn) {
  if (const auto setting = settingOf(option)) {
    player_.setSetting(*setting, isOn);
  } else if (const auto permission = permissionOf(option)) {
    server_.login.grantPermission(*permission, isOn);
  }
  player_.saveGameData();
  // Tutorials are the one option that also saves the unlock data.
  if (option == Option::tutorials) player_.saveUnlockData();
  // Only turning a permission on asks for it. `refuse` calls `set` with false, so it cannot start
  // another question and go round in a loop.
  if (isOn && (option == Option::friends || option == Option::email)) askPermission(option);
}

void SettingsActions::askPermission(Option option) {
  // The permission is already stored as on while this runs. Being offline or getting a no takes it
  // back through `refuse`; a yes needs nothing more. This probe does not use `isProbing_`, so it
  // can run beside one from `whenOnline`.
  context_.connectivity.hasInternet(
      scope_, Connectivity::Host::social, [this, option](bool isOnline) {
        if (!isOnline) {
          showOkAlert(context_, scope_, "noInternet", context_.phrases("checkNetwork"));
          return refuse(option);
        }
        const auto onAnswer = scope_.guard([this, option](bool isGranted) {
          if (!isGranted) refuse(option);
        });
        server_.remoteConnect->getPlayerPermissions(
            onAnswer, option == Option::friends ? "user_friends" : "email", /*askFirst=*/false);
      });
}

void SettingsActions::refuse(Option option) {
  set(option, false);
  // Sent after the value is stored, so a listener that calls `isOn` already gets false.
  refused.emit(option);
}

void SettingsActions::changeLanguage(Language language) {
  // The language is set before the event, so listeners find the new phrases, and the game data is
  // saved before the shell reloads.
  context_.phrases.setLanguage(language);
  languageChanged.emit();
  player_.saveGameData();
  shell_.debugReloadGame();
}

void SettingsActions::offerReset() {
  // The claim lasts from the first press until 250 ms after the answer. Further presses are
  // dropped through all of that, including the 50 ms before the dialog shows.
  if (resetAlert_.isActive()) return;
  resetAlert_ = context_.showing.claim(scope_, Cover::resetAlert);
  context_.stage.releaseFocus();
  scope_.after(beforeResetAlert, [this] { showResetAlert(); });
}

void SettingsActions::showResetAlert() {
  const Phrases& phrases = context_.phrases;
  const auto answer = [this](int button) {
    // Set going for any answer, so a cancel gives the screen back too. Only answer 1 goes on to
    // the reset.
    scope_.after(afterResetAlert, [this] { resetAlert_.cancel(); });
    if (button == 1) shell_.confirmedReset();
  };
  context_.platform.alerts.show(scope_, {.title = phrases("resetGame") + "?",
                                         .message = phrases("deleteProgress"),
                                         .buttons = {phrases("ok"), phrases("cancel")},
                                         .onAnswer = answer});
}

void SettingsActions::logOut(UserType network) {
  whenOnline("noInternet", context_.phrases("checkInternetAppear") + ".", [this, network] {
    // Listeners hear of it before the server is asked, so the button and the strip change at once
    // and do not wait for a reply.
    loggingOut.emit(network);
    buttonPress(context_);
    server_.remoteConnect->logOut(toText(network));
  });
}

void SettingsActions::redeem() {
  whenOnline("notice", context_.phrases("checkInternetTry"), [this] {
    // Being logged in is not enough: an account of another type gets the notice as well.
    if (context_.login.account.hasLoggedIn &&
        context_.login.account.userType == UserType::facebook) {
      redeemWanted.emit();
    } else {
      showOkAlert(context_, scope_, "notice", context_.phrases("tip17"));
    }
  });
}

void SettingsActions::showPrivacyPolicy() {
  whenOnline("noInternet", context_.phrases("checkInternetTry"), [this] { openPrivacyPage(); });
}

void SettingsActions::whenOnline(const char* titleKey, std::string offlineMessage,
                                 std::function<void()> action) {
  // The probe may take seconds, in which an impatient player presses again.
  if (std::exchange(isProbing_, true)) return;
  context_.connectivity.hasInternet(scope_, Connectivity::Host::resolver,
                                    [this, titleKey, message = std::move(offlineMessage),
                                     action = std::move(action)](bool isOnline) {
                                      // Cleared before the action runs, so the action may itself
                                      // start a new probe.
                                      isProbing_ = false;
                                      isOnline ? action()
                                               : showOkAlert(context_, scope_, titleKey, message);
                                    });
}

void SettingsActions::openPrivacyPage() {
  if (privacyPage_.isOpen()) return;
  const Settings& settings = context_.platform.settings;
  const std::string maker = settings.text("makerURL");
  const std::string page = maker + "/webViews/privacyWebview.html";
  // Only as content may come.
  if (!context_.config.isIOS() && context_.downloads.isAllowed(page) && privacyPage_.open(page)) {
    // Here the page is open in the game. On iOS, for an address that is not allowed, or when no
    // view opens, the code below uses an outside link instead.
    return;
  }
  const bool isPublished = context_.unique.is(EditionKey::talbrisk);
  const std::string site = isPublished ? settings.text("publisherURL") : maker;
  // A link that cannot be opened is the last resort failing, so the player gets an alert.
  if (!context_.downloads.openLink(site + "/privacy-policy/")) {
    showOkAlert(context_, scope_, "err", context_.phrases("errorRequest"));
  }
}

}  // namespace vantoro
