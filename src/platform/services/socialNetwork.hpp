#pragma once

#include <string>
#include <vector>

#include "platform/core/signal.hpp"
#include "platform/core/time.hpp"

namespace vantoro {

/// What happened to the session.
struct SocialSessionEvent {
  enum class Phase { login, loginCancelled, loginFailed, logout };

  Phase phase = Phase::loginFailed;
  std::string token;     ///< Of a log-in. Never log it.
  Seconds expiration{};  ///< How long the token of a log-in lasts from now.
  std::string response;  ///< Why a log-in failed, for a developer; it holds no token.
};

/// The answer to a graph request.
struct SocialRequestEvent {
  bool isError = false;
  std::string response;  ///< The reply's JSON, or why there was none.
};

/// How a dialog ended.
struct SocialDialogEvent {
  bool didComplete = false;
};

/// The invitation dialog's texts.
struct SocialInvite {
  std::string title;
  std::string message;
  std::string link;
};

/// A code that the player types on another device to log in here, at this address.
struct SocialCode {
  std::string verificationUri;
  std::string userCode;
  Seconds expiresIn{};
};

/// The social network's plug-in: a session, graph requests on it, and the invitation dialog.
/// Every answer is an event, possibly before the call returns, and nothing is logged that holds a
/// token.
///
/// This base is a device without the social network: it cannot be reached, every log-in fails and
/// every request answers an error, without a connection.
class SocialNetwork {
public:
  virtual ~SocialNetwork() = default;

  /// Whether the social network can be reached at all.
  virtual bool isAvailable() const { return false; }
  /// The session's token, empty without one.
  virtual std::string accessToken() const { return {}; }

  /// Opens the session, or renews it; a `session` event follows.
  virtual void login(const std::vector<std::string>& /*permissions*/) {
    session.emit({.phase = SocialSessionEvent::Phase::loginFailed, .response = "unavailable"});
  }
  /// Takes up a session that the game kept from an earlier run, where the plug-in kept none of its
  /// own; no event follows.
  virtual void restoreSession(const std::string& /*token*/, EpochTime /*expiry*/) {}
  /// Where a log-in waits for a code: gives up waiting, as a cancelled log-in.
  virtual void cancelLogin() {}
  /// Forgets the session; no event follows.
  virtual void logout() {}

  /// A GET of `path` ("me", "me/friends", an application id) asking for `fields`; a `requested`
  /// event follows.
  virtual void request(const std::string& /*path*/, const std::string& /*fields*/) {
    requested.emit({.isError = true, .response = "unavailable"});
  }
  /// Offers the invitation; a `dialog` event follows.
  virtual void showInvite(const SocialInvite& /*invite*/) { dialog.emit({}); }
  /// Tells the network that the game has been installed.
  virtual void publishInstall() {}

  Signal<const SocialSessionEvent&> session;
  Signal<const SocialRequestEvent&> requested;
  Signal<const SocialDialogEvent&> dialog;
  /// A log-in waits for this code to be entered elsewhere. The game shows it until the session
  /// event.
  Signal<const SocialCode&> codeIssued;
};

}  // namespace vantoro
