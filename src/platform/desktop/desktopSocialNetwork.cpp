/*
 * Logs the player in with a code entered in a browser and makes graph requests with the token that
 * this yields. login asks for the code, waitForCode announces it and starts the polling, and the
 * answer that grants access stores the token and its expiry. The requests and timers of a log-in
 * belong to loginScope_, so that endWait stops them together, while graph requests and invitations
 * belong to scope_ and are not stopped by a log-out. Outcomes reach the game as events, not as
 * return values.
 */
#include "platform/desktop/desktopSocialNetwork.hpp"

#include "platform/core/clock.hpp"
#include "platform/device/settings.hpp"
#include "platform/display/scope.hpp"
#include "platform/net/http.hpp"
#include "platform/net/socialGraph.hpp"
#include "platform/net/url.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "platform/services/sharing.hpp"
#include "platform/services/socialNetwork.hpp"

namespace vantoro {
namespace {

using Phase = SocialSessionEvent::Phase;

/// The version of the graph that requests are made of.
constexpr std::string_view graphVersion = "/v2.6/";

class DesktopSocialNetwork : public SocialNetwork {
public:
  explicit DesktopSocialNetwork(Platform& platform)
      : platform_(platform),
        base_(graphBase(platform.settings)),
        clientToken_(clientAccessToken(platform.settings.text("facebookAppID"),
                                       platform.settings.text("fbClient"))),
        loginScope_(platform.scheduler),
        scope_(platform.scheduler) {}

  bool isAvailable() const override { return !base_.empty() && !clientToken_.empty(); }

  // An expired token reads as none, though it is still stored.
  std::string accessToken() const override { return hasSession() ? token_ : std::string(); }

  void login(const std::vector<std::string>& /*permissions*/) override {
    if (!isAvailable()) return fail("The social network is not set up.");
    // A live session is announced again at once with the life it has left, and no new code is
    // asked for.
    if (hasSession()) {
      return session.emit({.phase = Phase::login, .token = token_, .expiration = lifeLeft()});
    }
    if (isWaiting_) return;  // A code is out already; its answer will come.
    isWaiting_ = true;
    askForCode();
  }

  void restoreSession(const std::string& token, EpochTime expiry) override {
    // A running session is not replaced. A token already past its expiry is stored but makes no
    // session, so the next login asks for a code.
    if (!isAvailable() || hasSession() || token.empty()) return;
    token_ = token;
    expiry_ = expiry;
  }

  void cancelLogin() override {
    if (!isWaiting_) return;
    endWait();
    session.emit({.phase = Phase::loginCancelled});
  }

  void logout() override {
    // Also drops a log-in that is still waiting. No event is sent, and the empty token alone ends
    // the session, whatever expiry_ says.
    endWait();
    token_.clear();
  }

  void request(const std::string& path, const std::string& fields) override {
    if (!isAvailable() || !hasSession()) {
      return requested.emit({.isError = true, .response = "There is no session."});
    }
    FormFields query;
    if (!fields.empty()) query.emplace_back("fields", fields);
    query.emplace_back("access_token", token_);
    // The path “me” with the fields “name” becomes /v2.6/me?fields=name&access_token= and the
    // token, after the base.
    const std::string url = base_ + std::string(graphVersion) + path + "?" + encodeForm(query);
    platform_.http.get(scope_, url, [this](const HttpResponse& response) {
      const bool isAnswer = response.status >= 200 && response.status < 300;
      // Only a status from 200 to 299 is an answer. When the body is empty, the transfer's own
      // error text is passed on in its place.
      requested.emit({.isError = !isAnswer,
                      .response = response.body.empty() ? response.error : response.body});
    });
  }

  void showInvite(const SocialInvite& invite) override {
    // The share sheet is looked up at each invitation and must be set by then. The dialog counts
    // as completed only when the sheet reports the items as sent.
    platform_.services.shareSheet->share(
        {.text = invite.message, .link = invite.link}, scope_.guard([this](ShareResult result) {
          dialog.emit({.didComplete = result == ShareResult::sent});
        }));
  }

private:
  bool hasSession() const { return !token_.empty() && platform_.clock.now() < expiry_; }
  Seconds lifeLeft() const { return expiry_ - platform_.clock.now(); }

  // Called before the event that tells the outcome, so that a listener which calls login again
  // from there is not turned away by isWaiting_.
  void endWait() {
    loginScope_.clear();
    isWaiting_ = false;
  }

  void fail(std::string why) {
    session.emit({.phase = Phase::loginFailed, .response = std::move(why)});
  }

  void askForCode() {
    platform_.http.post(loginScope_, base_ + std::string(deviceCodePath),
                        deviceCodeForm(clientToken_), [this](const HttpResponse& response) {
                          const auto code = readDeviceCode(response.body);
                          // Whatever the status was, an answer without a readable code ends the
                          // attempt.
                          if (!code) {
                            endWait();
                            return fail("No code came for logging in.");
                          }
                          waitForCode(*code);
                        });
  }

  /// Asks at the code's interval until it is entered or has expired.
  void waitForCode(const DeviceCode& code) {
    codeIssued.emit({.verificationUri = code.verificationUri,
                     .userCode = code.userCode,
                     .expiresIn = code.expiresIn});
    loginScope_.every(
        code.interval, [this, code] { askWhetherEntered(code.code); }, code.pollCount());
    // A grant or a cancelled log-in clears this timer through endWait, so it fires only for a code
    // that is still being waited for.
    loginScope_.after(code.expiresIn, [this] {
      endWait();
      fail("The code expired before it was entered.");
    });
  }

  void askWhetherEntered(const std::string& code) {
    platform_.http.post(
        loginScope_, base_ + std::string(deviceStatusPath), deviceStatusForm(clientToken_, code),
        [this](const HttpResponse& response) {
          const DeviceStatus status = readDeviceStatus(response.body);
          // Anything but a grant is passed over, and the next question or the expiry settles it.
          if (status.kind != DeviceStatus::Kind::granted) return;
          endWait();
          token_ = status.granted.token;
          // The life counts from the arrival of the answer: 3600 seconds granted at 12:00 last
          // until 13:00.
          expiry_ = platform_.clock.now() + status.granted.expiresIn;
          session.emit(
              {.phase = Phase::login, .token = token_, .expiration = status.granted.expiresIn});
        });
  }

  Platform& platform_;
  const std::string base_;
  const std::string clientToken_;
  std::string token_;
  EpochTime expiry_{};
  bool isWaiting_ = false;
  Scope loginScope_;  ///< The code's questions and its expiry.
  Scope scope_;
};

}  // namespace

std::shared_ptr<SocialNetwork> makeDesktopSocialNetwork(Platform& platform) {
  return std::make_shared<DesktopSocialNetwork>(platform);
}

}  // namespace vantoro
