// The social log-in's road of a code that the player enters on another device: a stored token
// while it lasts, else a new code, asked about until the player has entered it.

#include "server/social/socialLogin.hpp"

#include "platform/alerts/alerts.hpp"
#include "platform/core/clock.hpp"
#include "platform/net/http.hpp"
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

/// A stored token is used again only with more than this left.
constexpr Seconds reuseMargin = 3600s;
/// In the simulator a stored token is taken for fresh.
constexpr Seconds simulatorTokenLife = 7200s;
/// A log-in asks for a new code after a refused token twice at most.
constexpr int mostRestarts = 3;

}  // namespace

void SocialLogin::deviceCodeLogin() {
  const LoginState::Social& social = context_.login.social;
  const EpochTime now = context_.platform.clock.now();
  if (context_.config.isSimulator && !social.facebookToken.empty()) {
    login_.setSocialToken(social.facebookToken, now + simulatorTokenLife);
  }
  if (command_ != Command::idle && command_ != Command::getUserInfo && !social.facebookID.empty()) {
    return runDeviceCommand();
  }
  if (!social.facebookToken.empty() && social.facebookExpiration &&
      *social.facebookExpiration > now + reuseMargin) {
    // Whatever was asked, the chain starts again at the profile.
    command_ = Command::getUserInfo;
    return runDeviceCommand();
  }
  if (isSilentLogin_) return end(false);
  context_.spinner.show();
  saveToken("", std::nullopt);
  command_ = Command::getTVAuthToken;
  runDeviceCommand();
}

void SocialLogin::onCode(const std::string& body) {
  if (command_ != Command::getTVAuthToken) return;
  if (body.empty()) return end(false);
  if (isRefusedToken(body)) return onRefusedToken();
  const auto code = readDeviceCode(body);
  if (!code) {
    if (!isSilentLogin_) {
      context_.platform.alerts.show(scope_, {.title = context_.phrases("loginFail"),
                                             .message = context_.phrases("fbLoginFail2"),
                                             .buttons = {context_.phrases("ok")}});
    }
    fallBackToGameNetwork();
    return end(false);
  }
  context_.spinner.hide();
  popup_.open(code->verificationUri, code->userCode);
  pollScope_.clear();
  client_.loginWait_.arm(code->expiresIn);
  pollScope_.every(
      code->interval, [this, device = code->code] { pollDeviceLogin(device); }, code->pollCount());
}

void SocialLogin::pollDeviceLogin(const std::string& code) {
  context_.platform.http.post(
      pollScope_, graphBase_ + std::string(deviceStatusPath), deviceStatusForm(clientToken_, code),
      [this](const HttpResponse& response) {
        const DeviceStatus status = readDeviceStatus(response.body);
        if (status.kind != DeviceStatus::Kind::granted) return;
        pollScope_.clear();
        client_.loginWait_.end();
        saveToken(status.granted.token, context_.platform.clock.now() + status.granted.expiresIn);
        command_ = Command::getUserInfo;
        runDeviceCommand();
      });
}

void SocialLogin::onRefusedToken() {
  saveToken("", std::nullopt);
  if (std::exchange(isSilentLogin_, false)) return end(false);
  if (++restarts_ < mostRestarts) {
    command_ = Command::getTVAuthToken;
    return runDeviceCommand();
  }
  end(false);
}

}  // namespace vantoro
