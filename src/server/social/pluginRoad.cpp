// The social log-in's road through the network's plug-in, where the device has one: its session,
// each step as a request of the plug-in, and what a failed step tries again.

#include "server/social/socialLogin.hpp"

#include "platform/alerts/alerts.hpp"
#include "platform/core/clock.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "platform/services/socialNetwork.hpp"
#include "player/player.hpp"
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
using Phase = SocialSessionEvent::Phase;

/// How often a developer's build renews the session for the business ids.
constexpr int mostDebugRetries = 3;
/// What the plug-in's log-in asks to be allowed.
const std::vector<std::string> loginPermissions{"user_friends", "email"};

}  // namespace

void SocialLogin::pluginLogin() {
  client_.loginWait_.arm(pluginWait);
  if (!isSilentLogin_) context_.spinner.show();
  command_ = Command::getUserInfo;
  client_.events_.splashOnSuspend.emit(false);
  restorePluginSession();
  wrapperLogin(loginPermissions);
}

void SocialLogin::wrapperLogin(const std::vector<std::string>& permissions) {
  client_.events_.socialSessionOpening.emit();
  SocialNetwork& social = *context_.platform.services.social;
  if (!social.isAvailable()) return;
  if (!social.accessToken().empty() && command_ == Command::getUserInfo) {
    return runDeviceCommand();
  }
  if (isSilentLogin_ && social.accessToken().empty()) {
    // A check-in never asks the player to log in: the shell tries one every 10 s until it
    // succeeds, and each would bring the network's log-in up again over the game. Without a
    // session the step fails as a silent one does.
    fallBackToGameNetwork();
    return end(false);
  }
  social.login(permissions);
}

void SocialLogin::restorePluginSession() {
  SocialNetwork& social = *context_.platform.services.social;
  const LoginState::Social& stored = context_.login.social;
  if (!social.accessToken().empty() || stored.facebookToken.empty() || !stored.facebookExpiration ||
      *stored.facebookExpiration <= context_.platform.clock.now()) {
    return;
  }
  social.restoreSession(stored.facebookToken, *stored.facebookExpiration);
}

void SocialLogin::onPluginSession(const SocialSessionEvent& event) {
  if (isDeviceFlow()) return;
  client_.events_.splashOnSuspend.emit(true);
  if (command_ == Command::logout) return;
  if (command_ == Command::idle) {
    // A session that opens between log-ins is kept for the next one, which asks nothing more.
    if (event.phase == Phase::login) {
      saveToken(event.token, context_.platform.clock.now() + event.expiration);
    }
    return;
  }
  switch (event.phase) {
    case Phase::login:
      saveToken(event.token, context_.platform.clock.now() + event.expiration);
      return runDeviceCommand();
    case Phase::logout: return;
    case Phase::loginCancelled:
    case Phase::loginFailed: break;
  }
  popup_.close();
  if (isAskingPermission_) {
    refusePermissions();
    return end(false);
  }
  if (event.phase == Phase::loginCancelled) {
    // Shown even to a silent log-in: the player did cancel it.
    context_.platform.alerts.show(scope_, {.title = context_.phrases("loginFail"),
                                           .message = context_.phrases("fbLoginCanc"),
                                           .buttons = {context_.phrases("ok")}});
    fallBackToGameNetwork();
    return end(false);
  }
  if (command_ == Command::getBusinessInfo && loginAttempts_++ == 0) {
    return wrapperLogin(loginPermissions);
  }
  if (context_.config.isDebug) {
    // A developer learns why, even in a silent log-in.
    context_.platform.alerts.show(
        scope_, {.title = context_.phrases("loginFail"),
                 .message = context_.phrases("fbLoginFail1") + ": " + event.response,
                 .buttons = {context_.phrases("ok")}});
    fallBackToGameNetwork();
    return end(false);
  }
  fail();
}

void SocialLogin::onPluginRequest(bool isError, const std::string& response) {
  if (isDeviceFlow()) return;
  client_.events_.splashOnSuspend.emit(true);
  if (command_ == Command::logout) return;
  if (command_ == Command::idle) {
    isAskingPermission_ = false;
    return client_.loginWait_.end();
  }
  if (!isError) return onReply(response);
  if (isAskingPermission_) {
    isAskingPermission_ = false;
    answerPermission(false);
  }
  if (isOAuthError(response)) {
    // The graph no longer takes the session's token: it is dropped, so that the next log-in
    // opens a new session instead of trying it again. A request that got no answer, as when the
    // network is lost, says nothing of the token, which is kept.
    saveToken("", std::nullopt);
    context_.platform.services.social->logout();
  }
  if (context_.config.isDebug) return onDebugRequestError();
  const bool isRetried = command_ == Command::getUserInfo || command_ == Command::getBusinessInfo ||
                         command_ == Command::getBusinessToken ||
                         command_ == Command::getFriendsSocialContext;
  if (isRetried && loginAttempts_ == 0) {
    loginAttempts_ = 1;
    // The renewed session asks for the same step again.
    wrapperLogin(loginPermissions);
    // The step goes on without the spinner.
    return client_.loginWait_.end();
  }
  fail("reqFailed");
}

void SocialLogin::onDebugRequestError() {
  // A developer's build tries the profile once more and the business ids a few times, goes on
  // without the sibling editions' friends, and tells of no failure but hands the account back.
  switch (command_) {
    case Command::getUserInfo:
      if (loginAttempts_++ == 0) {
        wrapperLogin(loginPermissions);
        return client_.loginWait_.end();
      }
      break;
    case Command::getBusinessInfo:
      answerCheckIn(false);
      if (loginAttempts_++ < mostDebugRetries) {
        wrapperLogin(loginPermissions);
        return client_.loginWait_.end();
      }
      break;
    case Command::getFriendsSocialContext:
      if (checkinCallback_) {
        answerCheckIn(true);
        return end(true);
      }
      command_ = Command::getFriendsInfo;
      wrapperLogin(loginPermissions);
      return client_.loginWait_.end();
    default: break;
  }
  fallBackToGameNetwork();
  end(false);
}

}  // namespace vantoro
