#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/scope.hpp"
#include "platform/net/socialGraph.hpp"
#include "server/fbTVLoginPopup.hpp"

namespace vantoro {

class Json;
class LoginOwner;
class Player;
struct Context;

/// The step that a social log-in is at; `idle` between log-ins.
enum class SocialCommand {
  idle,
  logout,
  getUserInfo,
  getFriendsInfo,
  getInvitable,
  getBusinessInfo,
  getFriendsSocialContext,
  getBusinessToken,
  getTVAuthToken,
};

/// The log-in through the social network: the session, then a fixed chain of graph requests (the
/// profile, the business ids and token, the friend list), each answer starting the next. It runs
/// on one of two roads. Where the social network's plug-in can be reached (a phone or tablet, and
/// a desktop that stands in for one) every step is a request of the plug-in. On a television, and
/// in test mode, the session comes from a code that the player enters on another device, and every
/// step is an HTTP GET of the graph; a stored token with more than an hour left skips the code.
///
/// Every ending returns the command to idle, and tokens reach no log. Without the social network's
/// settings the log-in says that the network cannot be reached, as offline, and opens no
/// connection.
class SocialLogin {
public:
  SocialLogin(Context& context, LoginOwner& login, Player& player);
  ~SocialLogin();

  /// `silent` shows no spinner, no alert and no new code.
  void logInToFacebook(bool silent);

  /// Whether this build logs in by code.
  bool isDeviceFlow() const;
  SocialCommand command() const { return command_; }
  const FbTVLoginPopup& codePopup() const { return popup_; }
  /// Called with the outcome when the chain has read the friend list, or has failed.
  std::function<void(bool succeeded)> onChainEnded;

private:
  bool canReach() const;
  void deviceCodeLogin();
  void runDeviceCommand();
  void pluginLogin();
  void send(std::string_view path, std::string_view fields);
  void onReply(const std::string& body);
  void onCode(const std::string& body);
  void pollDeviceLogin(const std::string& code);
  void onRefusedToken();
  void readProfile(const Json& reply);
  void readBusinessIDs(const Json& reply);
  void readFriends(const Json& reply);
  void startSocialContext();
  /// The chain has failed: tells the player unless silent, and hands the account back.
  void fail();
  void fallBackToGameNetwork();
  void registerAfterSocialLogin();
  void endLoginWait();
  void end(bool succeeded);
  void saveToken(const std::string& token, std::optional<EpochTime> expiry);

  Context& context_;
  LoginOwner& login_;
  Player& player_;
  const std::string graphBase_;
  const std::string clientToken_;
  SocialCommand command_ = SocialCommand::idle;
  bool isSilentLogin_ = false;
  int restarts_ = 0;  ///< New codes asked for by one log-in.
  FbTVLoginPopup popup_;
  Scope pollScope_;  ///< The code's questions and its wait.
  Scope scope_;
};

}  // namespace vantoro
