#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/state/loginState.hpp"

namespace vantoro {

/// The only way to change the log-in state. The server client owns it, with the one record; the
/// rest of the game reads the record through `Context::login` and asks for each change here, by
/// what it changes.
class LoginOwner {
public:
  explicit LoginOwner(LoginState& state) : state_(state) {}

  const LoginState& state() const { return state_; }

  // The game server.

  /// The check-in has failed, or has not happened in this run.
  void setCheckedIn(bool isCheckedIn) { state_.account.checkedInServer = isCheckedIn; }
  /// A reset of progress makes a save that the server must take over its own.
  void advanceSaveVersion() { ++state_.account.serverSaveVersion; }
  /// The game is about to leave for something that comes back by itself (an advert, a game
  /// network's page), so the return needs no new check-in.
  void skipRecheckOnReturn() { state_.account.canRecheckServerData = false; }
  /// While the player chooses a save, the shell starts no check-in.
  void holdRechecks(bool isHeld) { state_.account.canRecheckServerData = !isHeld; }
  /// The host has offered to log in; she does so once.
  void offeredLogin() { state_.account.hasShownLoginPopup = true; }
  void setUserType(UserType type) { state_.account.userType = type; }
  /// The player goes on as this linked account, which the server has registered.
  void useLinkedAccount(const LinkedSocial& link);

  // The check-in.

  /// The server has answered as the player's, who is known there by `id` from now on (an empty one
  /// keeps the id as it was), and is logged in with no failed check-in.
  void confirmPlayer(const std::string& id);
  /// The server keys the player's requests with these from now on.
  void authenticate(const std::string& salt, const std::string& deviceCount);
  /// A check-in has failed. The requests go under the default key until the next one succeeds;
  /// `logsOut` makes the player no longer count as logged in, and `failures` is the count of
  /// failed check-ins from now on.
  void failCheckIn(bool logsOut, int failures);
  /// The account of the network that the player uses is the server's `id`, which for the social
  /// network is the player's own too.
  void linkServerAccount(const std::string& id);
  /// Takes the social network's permissions as the server has them: a name it lists is granted,
  /// and one that it lacks but had been granted is refused now.
  void takeServerPermissions(const std::vector<std::string>& granted);
  void setNewPlayer(bool isNew) { state_.account.newPlayer = isNew; }
  void setNotifyFriends(bool isDue) { state_.account.notifyFriends = isDue; }
  /// As agreed with the server: 0 for none, else 1 to 255.
  void setServerSaveVersion(int version) { state_.account.serverSaveVersion = version; }
  /// Adds the account of a network that is not linked yet. One that is keeps its record, unless
  /// `refresh` asks for the new id and name. Returns the record.
  const LinkedSocial& linkSocial(const LinkedSocial& social, bool refresh);

  // The social network.

  /// The session's token and when it expires; an empty token forgets both.
  void setSocialToken(const std::string& token, std::optional<EpochTime> expiry);
  /// Who the profile says the player is.
  void setSocialProfile(const std::string& id, const std::string& name,
                        const std::string& firstName, const std::string& lastName);
  void setTokenForBusiness(const std::string& token) { state_.social.token_for_business = token; }
  /// The e-mail address that the profile gave, or none.
  void setSocialEmail(std::optional<std::string> email) {
    state_.social.facebookUserEmail = std::move(email);
  }
  /// The player's ids in the sibling applications, and the text that the server is sent of them.
  void setBusinessIDs(std::vector<std::string> ids, std::string joined);
  /// The friend list, sorted, and their ids joined by commas.
  void setFriends(std::vector<SocialFriend> friends, std::string joined);
  /// What this run's log-in was: the first with this account here, or a new one.
  void setFirstConnect(bool isFirst) { state_.account.firstConnect = isFirst; }
  void setNewLogin(bool isNew) { state_.account.newLogin = isNew; }

  /// The friends who play, as the game server named them, and their social ids, each led by a
  /// comma; their count follows.
  void setQuizFriends(std::vector<FriendRecord> friends, std::string joined);
  /// A score board asks for the friends who play: an unknown list of their ids counts as empty.
  void noteFriendsAsked();
  void setUserHasPhoto(bool hasPhoto) { state_.social.userHasPhoto = hasPhoto; }
  /// Whether the picture of someone, the player or a friend, is on the device.
  void markPhoto(const std::string& socialID, bool hasPhoto);
  /// No friend on the social network has a picture until it comes again.
  void clearFriendPhotos();
  /// Where a permission stands now that it has been asked for.
  void setPermission(SocialPermission LoginState::Social::*permission, SocialPermission value) {
    state_.social.*permission = value;
  }
  /// Forgets the social network's account: its link, who the player is there, the token, the
  /// friends and the permissions but the e-mail's. Its friends' files are to go once the profile
  /// that no longer names them is saved.
  void forgetSocialAccount();
  /// The friends' files of a forgotten account are gone.
  void friendsForgotten() { state_.social.isForgettingFriends = false; }
  /// Removes the links of a game network, and forgets who the player is on every game network.
  /// The shell ignores a game network's answers until it opens one again.
  void unlinkGameNetwork(UserType network);
  /// The player is anonymous from now on: no link, no account on the game server.
  void disconnectAccount();

  /// The player has turned a permission on or off in the settings.
  void grantPermission(SocialPermission LoginState::Social::*permission, bool isGranted) {
    (state_.social.*permission).granted = isGranted;
  }
  /// How many of the friends who play the out-of-energy pop-up has already counted.
  void setPrevNumberFriends(int count) { state_.social.prevNumberFriends = count; }
  /// Notes that the start of a block is posted; false for a block noted before.
  bool notePostedStart(int block);

  // The game networks.

  void setUsingGameNetwork(UserType network, bool isUsing);
  /// The player as the game network names them. Game Center has its own pair of keys; the other
  /// two share one.
  void nameGameNetworkPlayer(UserType network, const std::string& id, const std::string& name);
  /// The alias to show, unless the social network names the player.
  void setUserName(const std::string& alias);
  /// The first request to the game networks of this run: returns whether the first ever sign-in
  /// had failed, and forgets it.
  bool startGameNetworks();
  /// A request to the game network is on its way.
  void requestGameNetwork() { state_.gameNetwork.firstNetworkRequest = true; }
  void forgetFirstNetworkFailure() { state_.gameNetwork.firstEverNetworkLoginFailed = false; }
  void setRejectedGameNetwork(bool isRejected) {
    state_.gameNetwork.userRejectedGameNetworkLogin = isRejected;
  }
  void setRestrictGameNetworkCallback(bool isRestricted) {
    state_.gameNetwork.restrictGameNetworkCallback = isRestricted;
  }
  /// The player asked for the achievements, which open once the sign-in is done.
  void setManualGCRequest(bool isRequested) { state_.gameNetwork.manualGCRequest = isRequested; }
  /// Whether the player had asked, and forgets it.
  bool takeManualGCRequest();
  /// Keeps an achievement for when a game network is signed in; returns false for one kept already.
  bool queueAchievement(int index);
  /// The achievements kept, oldest first, which are no longer kept.
  std::vector<int> takeUnsentAchievements();

private:
  LoginState& state_;
};

}  // namespace vantoro
