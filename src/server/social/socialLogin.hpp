#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/time.hpp"
#include "platform/display/scope.hpp"
#include "platform/net/socialGraph.hpp"
#include "platform/services/socialNetwork.hpp"
#include "server/social/fbTVLoginPopup.hpp"
#include "server/social/friendsPictures.hpp"
#include "server/sync/checkedInPlayer.hpp"
#include "shared/state/loginState.hpp"

namespace vantoro {

class Json;
class LoginOwner;
class Player;
class RemoteConnect;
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
/// profile, the business ids and token, the friends who play each sibling edition, the friend
/// list), each answer starting the next; then the player is registered with the game server, the
/// save is settled and the friends who play are fetched with their pictures. It runs on one of two
/// roads. Where the social network's plug-in can be reached (a phone or tablet, and a desktop that
/// stands in for one) every step is a request of the plug-in. On a television, and in test mode,
/// the session comes from a code that the player enters on another device, and every step is an
/// HTTP GET of the graph; a stored token with more than an hour left skips the code.
///
/// The same chain refreshes the friends, reads the profile again for a check-in and asks for a
/// permission. Every ending returns the command to idle, and every one-shot callback is answered
/// once, whatever happens. Tokens reach no log. Without the social network's settings the log-in
/// says that the network cannot be reached, as offline, and opens no connection.
class SocialLogin {
public:
  using Outcome = std::function<void(bool)>;

  SocialLogin(Context& context, RemoteConnect& client, LoginOwner& login, Player& player);
  ~SocialLogin();

  /// `silent` shows no spinner, no alert and no new code.
  void logInToFacebook(bool silent);
  /// Reads the friend list again and the friends who play; `onDone` learns whether it could.
  void getLatestFacebookFriends(Outcome onDone);
  /// Reads the profile, business ids and token and the sibling editions' friends again, for a
  /// check-in; `onChecked` learns whether they could be read. While another step is under way it
  /// answers false at once. `silent`, as the shell's check-ins pass it, asks the player for
  /// nothing on either road: a step that needs a new session fails instead.
  void getPlayerInfo(Outcome onChecked, bool silent);
  /// Asks for "publish_actions", "user_friends" or "email"; `onComplete` learns, once, whether it
  /// is granted. `askFirst` explains the request before it is made.
  void getPlayerPermissions(Outcome onComplete, std::string_view permission, bool askFirst);
  /// Ends the session with the social network; the account itself is forgotten by the caller.
  void logOut();

  /// Whether this build logs in by code.
  bool isDeviceFlow() const;
  SocialCommand command() const { return command_; }
  const FbTVLoginPopup& codePopup() const { return popup_; }
  const FriendsPictures& pictures() const { return pictures_; }
  /// Called with the outcome when the chain has read the friend list, or has failed.
  std::function<void(bool succeeded)> onChainEnded;

private:
  /// The wait of a log-in through the plug-in, and of a profile read again.
  static constexpr Milliseconds pluginWait = 15s;

  bool canReach() const;
  void deviceCodeLogin();
  void runDeviceCommand();
  void pluginLogin();
  /// Opens or renews the plug-in's session; with one already open, asks for the profile at once.
  void wrapperLogin(const std::vector<std::string>& permissions);
  /// Hands the plug-in the token that the game kept, when it has none of its own.
  void restorePluginSession();
  /// `tokenFirst` puts the token before the fields in the graph's query.
  void send(std::string_view devicePath, std::string_view pluginPath, std::string_view fields,
            bool tokenFirst = false);
  void onPluginSession(const SocialSessionEvent& event);
  void onPluginRequest(bool isError, const std::string& response);
  void onDebugRequestError();
  void onReply(const std::string& body);
  void onCode(const std::string& body);
  void pollDeviceLogin(const std::string& code);
  void onRefusedToken();
  void readProfile(const Json& reply);
  void readBusinessIDs(const Json& reply);
  void readSocialContext(const Json& reply);
  void readFriends(const Json& reply);
  /// Where the chain comes to the sibling editions: on the plug-in the catalogue may have them all
  /// asked again; then the next is asked.
  void startSocialContext();
  /// Asks for the friends who play the next sibling edition, or goes past them when none is left.
  void askNextSocialContext();
  void endSocialContext();
  /// The chain has failed: tells the player unless silent, and hands the account back.
  void fail(std::string_view title = "loginFail");
  void fallBackToGameNetwork();
  void registerAfterSocialLogin();
  void afterRegistration(std::optional<CheckedInPlayer> checkedIn);
  void fetchFriendsPictures();
  void end(bool succeeded);
  void saveToken(const std::string& token, std::optional<EpochTime> expiry);
  void answerCheckIn(bool isRead);
  void grantPermissions();
  void refusePermissions();
  /// The player turned the request down before it was made.
  void declinePermissions();
  void answerPermission(bool isGranted);
  void askPermissionNow();

  Context& context_;
  RemoteConnect& client_;
  LoginOwner& login_;
  Player& player_;
  const std::string graphBase_;
  const std::string clientToken_;
  SocialCommand command_ = SocialCommand::idle;
  bool isSilentLogin_ = false;
  bool isFriendRefreshOnly_ = true;  ///< The registration after the list skips the game server.
  int restarts_ = 0;                 ///< New codes asked for by one log-in.
  int loginAttempts_ = 0;            ///< Steps tried again in one log-in.
  bool isAskingPermission_ = false;
  std::vector<std::string> askedPermissions_;
  Outcome permissionAnswer_;
  Outcome checkinCallback_;
  Outcome friendsRefreshed_;
  /// The sibling editions' application ids still to ask, the last first.
  std::vector<std::string> socialTargets_;
  /// Who plays a sibling edition, found in this run, each once.
  std::vector<std::string> socialContextFriends_;
  std::string socialContextStr_;  ///< Their ids, each led by a comma.
  FbTVLoginPopup popup_;
  FriendsPictures pictures_;
  Scope pollScope_;  ///< The code's questions.
  Scope scope_;
};

}  // namespace vantoro
