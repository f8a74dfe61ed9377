#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/time.hpp"
#include "shared/kinds/userType.hpp"
#include "shared/state/social.hpp"

namespace vantoro {

/// Who the player is to the game server, to the social network and to the game networks. The
/// server client owns the one record and alone changes it; everyone else reads it through
/// `const LoginState&`. The profile carries it under the keys of these names.
struct LoginState {
  /// The game server's account.
  struct Account {
    std::string userID;  ///< "" or "0" before registration.
    UserType userType = UserType::none;
    bool hasLoggedIn = false;
    bool authenticated = false;
    bool checkedInServer = false;  ///< In this run; never saved.
    bool canRecheckServerData = true;
    std::optional<std::string> salt;
    std::string device_count = "none";
    int serverSaveVersion = 1;  ///< As last agreed with the server.
    int returnAfterFail = 0;    ///< Failed check-ins in a row.
    std::vector<LinkedSocial> linkedSocials;
    bool firstConnect = false;
    bool newLogin = false;
    bool dontGrabImages = false;
    bool hasShownLoginPopup = false;
    bool newPlayer = false;  ///< The last registration made the account; never saved.
    /// The server has just set the game up for the player, so their friends are to hear of it;
    /// never saved.
    bool notifyFriends = false;
  } account;

  /// The social network's identity, tokens and friends.
  struct Social {
    std::string facebookID;
    std::string facebookName;
    std::string firstName;
    std::string lastName;
    std::string facebookToken;  ///< Secret: never logged nor shown.
    /// When the token expires, in epoch seconds.
    std::optional<EpochTime> facebookExpiration;
    std::string token_for_business;  ///< In this run; never saved.
    std::optional<std::string> facebookUserEmail;
    std::vector<std::string> facebookBuinessIDs;
    std::string businessUserStr;
    SocialPermission facebookPublishActions;
    SocialPermission facebookGamesActivity;
    SocialPermission facebookUserFriends;
    SocialPermission facebookEmail;
    bool userHasPhoto = false;
    std::vector<SocialFriend> friendsTable;
    std::string friendStr;  ///< Their ids, each led by a comma.
    std::vector<FriendRecord> quizFriendsTable;
    /// Their ids on the server, each led by a comma, as the server last listed them. None until
    /// the friends who play have been asked for in this run, or a score board has made it empty:
    /// until then nobody's answer times are asked for. Never saved.
    std::optional<std::string> playersStr;
    std::string quizFriendsStr;
    int numberOfFriends = 0;  ///< Who also play.
    int prevNumberFriends = 0;
    int numFriendsBeating = 0;
    /// The account has been forgotten, and its friends' tables and pictures are still on the
    /// device. Saved, so that a start after a stop removes them before it reads them.
    bool isForgettingFriends = false;
    struct {
      std::vector<int> starts;  ///< Blocks whose start has been posted.
    } ruriDozo;
  } social;

  /// The platform's game network.
  struct GameNetwork {
    std::string GPUserID;
    std::string GPUserName;
    std::string iOSUserID;
    std::string iOSUserName;
    bool usingGooglePlayGameServices = false;
    bool usingGameCenter = false;
    bool usingGameCircle = false;
    bool firstNetworkRequest = false;
    bool userRejectedGameNetworkLogin = false;
    bool previouslyWithNetwork = false;
    bool firstEverNetworkLoginFailed = false;
    bool restrictGameNetworkCallback = false;
    bool manualGCRequest = false;
    std::string userName;  ///< The alias on the game network, unless the social network names one.
    std::vector<int> unsentAchievements;
  } gameNetwork;
};

}  // namespace vantoro
