// The permissions that the social log-in asks for, and each one-shot answer about them.

#include "server/social/socialLogin.hpp"

#include <algorithm>

#include "platform/alerts/alerts.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "server/account/loginOwner.hpp"
#include "server/game/remoteConnect.hpp"
#include "server/game/saveSync.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "shared/widgets/spinner.hpp"

namespace vantoro {
namespace {

using Command = SocialCommand;

/// What the log-in by code is allowed, and so what a permission asked on that road can get.
constexpr std::string_view deviceScope[] = {"user_friends", "email"};
/// Where a permission of that name stands in the log-in state; null for an unknown one.
SocialPermission LoginState::Social::*permissionNamed(std::string_view name) {
  if (name == "publish_actions") return &LoginState::Social::facebookPublishActions;
  if (name == "user_friends") return &LoginState::Social::facebookUserFriends;
  if (name == "email") return &LoginState::Social::facebookEmail;
  return nullptr;
}

}  // namespace

void SocialLogin::getPlayerPermissions(Outcome onComplete, std::string_view permission,
                                       bool askFirst) {
  answerPermission(false);  // One asked before and never answered.
  isAskingPermission_ = true;
  askedPermissions_.clear();
  if (!permission.empty()) askedPermissions_.emplace_back(permission);
  permissionAnswer_ = std::move(onComplete);
  if (!askFirst) return askPermissionNow();
  if (context_.screen.isTV) return declinePermissions();
  if (context_.login.social.facebookPublishActions.granted) return answerPermission(true);

  const Phrases& phrases = context_.phrases;
  std::string message = phrases("fbFeedPerm");
  if (context_.unique.key() == "Talbrisk") {
    message = "Let Vantoro Talbrisk tell your friends about your tournament wins on your feed.";
  }
  context_.platform.alerts.show(scope_,
                                {.title = phrases("fbGamesFeed"),
                                 .message = message,
                                 .buttons = {phrases("noThanks"), phrases("ok")},
                                 .onAnswer = [this](int button) {
                                   if (button == 2) {
                                     client_.events_.socialAction.emit("publish_actions", "accept");
                                     return askPermissionNow();
                                   }
                                   declinePermissions();
                                   context_.platform.alerts.show(
                                       scope_, {.title = context_.phrases("fbGamesFeed"),
                                                .message = context_.phrases("fbPermCancelled"),
                                                .buttons = {context_.phrases("ok")}});
                                 }});
}

void SocialLogin::askPermissionNow() {
  command_ = Command::getUserInfo;
  loginAttempts_ = 0;
  // The player asked: a check-in's silence before it does not hide what becomes of it.
  isSilentLogin_ = false;
  if (!canReach()) return refusePermissions();
  if (isDeviceFlow()) {
    restarts_ = 0;
    return deviceCodeLogin();
  }
  restorePluginSession();
  runDeviceCommand();
}

void SocialLogin::grantPermissions() {
  isAskingPermission_ = false;
  bool changed = false;
  bool isGranted = true;
  for (const std::string& name : askedPermissions_) {
    const auto permission = permissionNamed(name);
    if (permission == nullptr) continue;
    // The log-in by code can be granted only what its scope names.
    const bool canGrant = !isDeviceFlow() || std::ranges::count(deviceScope, name) > 0;
    if (!canGrant) {
      isGranted = false;
      continue;
    }
    if (!(context_.login.social.*permission).granted) {
      login_.setPermission(permission, {.granted = true, .refused = false});
      changed = true;
    }
  }
  if (changed) player_.saveGameData();
  answerPermission(isGranted);
}

void SocialLogin::refusePermissions() {
  isAskingPermission_ = false;
  bool changed = false;
  for (const std::string& name : askedPermissions_) {
    const auto permission = permissionNamed(name);
    if (permission != nullptr && !(context_.login.social.*permission).granted) {
      login_.setPermission(permission, {.granted = false, .refused = true});
      changed = true;
    }
  }
  if (changed) player_.saveGameData();
  answerPermission(false);
}

void SocialLogin::declinePermissions() {
  // The player said no before the network was asked: only publishing counts as refused.
  if (std::ranges::count(askedPermissions_, "publish_actions") > 0 &&
      !context_.login.social.facebookPublishActions.granted) {
    login_.setPermission(&LoginState::Social::facebookPublishActions,
                         {.granted = false, .refused = true});
    isAskingPermission_ = false;
    player_.saveGameData();
    client_.events_.socialAction.emit("publish_actions", "cancel");
  }
  answerPermission(false);
}

void SocialLogin::answerPermission(bool isGranted) {
  if (auto onComplete = std::exchange(permissionAnswer_, nullptr)) onComplete(isGranted);
}

}  // namespace vantoro
