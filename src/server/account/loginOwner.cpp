/*
 * Applies the changes to the log-in record that take more than a plain assignment. The record
 * belongs to the caller and is held by reference, so it must outlive this object, and each change
 * is visible at once to whoever reads it. Fields that depend on each other, such as a token and
 * its expiry or a friend list and its count, are set in one call to stay in step. The `take`
 * methods and `startGameNetworks` clear what they return, so a second call finds nothing. Saving
 * the record is left to others.
 */
#include "server/account/loginOwner.hpp"

#include <algorithm>
#include <set>
#include <utility>

namespace vantoro {

// The search goes by network, so this method adds no second link for one. A refresh changes the id
// and name but leaves `playerID`, which comes from the server. The returned reference points into
// the vector and may dangle once a link is added or removed.
const LinkedSocial& LoginOwner::linkSocial(const LinkedSocial& social, bool refresh) {
  std::vector<LinkedSocial>& links = state_.account.linkedSocials;
  const auto known = std::ranges::find(links, social.network, &LinkedSocial::network);
  if (known == links.end()) return links.emplace_back(social);
  if (refresh) {
    known->id = social.id;
    known->name = social.name;
  }
  return *known;
}

void LoginOwner::confirmPlayer(const std::string& id) {
  LoginState::Account& account = state_.account;
  if (!id.empty()) account.userID = id;
  account.hasLoggedIn = true;
  account.returnAfterFail = 0;
}

void LoginOwner::useLinkedAccount(const LinkedSocial& link) {
  state_.account.userType = link.network;
  // A link without a `playerID` changes only the user type, and the current `userID` stays.
  if (link.playerID) state_.account.userID = *link.playerID;
}

void LoginOwner::authenticate(const std::string& salt, const std::string& deviceCount) {
  LoginState::Account& account = state_.account;
  account.salt = salt;
  account.device_count = deviceCount;
  account.authenticated = true;
}

void LoginOwner::failCheckIn(bool logsOut, int failures) {
  LoginState::Account& account = state_.account;
  // The salt and the device count stay in the record; the flag alone says that they no longer
  // apply.
  account.authenticated = false;
  account.checkedInServer = false;
  if (logsOut) account.hasLoggedIn = false;
  account.returnAfterFail = failures;
}

// The id is stored in the link first, because the test below compares the links with `userID`. A
// player on Facebook who gets "42" has it in both places and stays a Facebook user. One on another
// network keeps the old `userID`, but becomes a Facebook user if the Facebook link already holds
// that same id. A link with no `playerID` never matches.
void LoginOwner::linkServerAccount(const std::string& id) {
  LoginState::Account& account = state_.account;
  const auto own =
      std::ranges::find(account.linkedSocials, account.userType, &LinkedSocial::network);
  if (own != account.linkedSocials.end()) {
    own->playerID = id;
    if (own->network == UserType::facebook) account.userID = id;
  }
  const bool isSocialAccount = std::ranges::any_of(account.linkedSocials, [&](const auto& link) {
    return link.network == UserType::facebook && link.playerID == account.userID;
  });
  if (isSocialAccount) account.userType = UserType::facebook;
}

void LoginOwner::takeServerPermissions(const std::vector<std::string>& granted) {
  LoginState::Social& social = state_.social;
  for (const auto& [name, permission] :
       {std::pair{"publish_actions", &social.facebookPublishActions},
        std::pair{"user_friends", &social.facebookUserFriends},
        std::pair{"email", &social.facebookEmail}}) {
    // A permission that is neither listed nor granted so far is left alone, so an earlier refusal
    // stays and one never asked for does not turn into a refusal.
    if (std::ranges::count(granted, name) > 0) {
      *permission = {.granted = true, .refused = false};
    } else if (permission->granted) {
      *permission = {.granted = false, .refused = true};
    }
  }
}

bool LoginOwner::notePostedStart(int block) {
  std::vector<int>& starts = state_.social.ruriDozo.starts;
  if (std::ranges::count(starts, block) > 0) return false;
  starts.push_back(block);
  return true;
}

void LoginOwner::setUsingGameNetwork(UserType network, bool isUsing) {
  LoginState::GameNetwork& networks = state_.gameNetwork;
  switch (network) {
    case UserType::gamecenter: networks.usingGameCenter = isUsing; break;
    case UserType::gameservices: networks.usingGooglePlayGameServices = isUsing; break;
    case UserType::gamecircle: networks.usingGameCircle = isUsing; break;
    default: break;
  }
}

void LoginOwner::nameGameNetworkPlayer(UserType network, const std::string& id,
                                       const std::string& name) {
  LoginState::GameNetwork& networks = state_.gameNetwork;
  if (network == UserType::gamecenter) {
    networks.iOSUserID = id;
    networks.iOSUserName = name;
  } else {
    // Every type but `gamecenter` ends up here, so the caller must pass a game network.
    networks.GPUserID = id;
    networks.GPUserName = name;
  }
}

void LoginOwner::setUserName(const std::string& alias) {
  state_.gameNetwork.userName = alias;
}

bool LoginOwner::startGameNetworks() {
  state_.gameNetwork.firstNetworkRequest = false;
  return std::exchange(state_.gameNetwork.firstEverNetworkLoginFailed, false);
}

bool LoginOwner::takeManualGCRequest() {
  return std::exchange(state_.gameNetwork.manualGCRequest, false);
}

bool LoginOwner::queueAchievement(int index) {
  std::vector<int>& queue = state_.gameNetwork.unsentAchievements;
  // A queue read from an older save may name an index more than once.
  std::set<int> seen;
  // The first of each repeated index stays, in its old place: 3, 5, 3 becomes 3, 5. The set is
  // captured by reference because the algorithm may copy the predicate. Afterwards it holds every
  // queued index, so the check for the new one needs no second search. The queue is tidied even
  // when the answer is false.
  std::erase_if(queue, [&seen](int queued) { return !seen.insert(queued).second; });
  if (seen.contains(index)) return false;
  queue.push_back(index);
  return true;
}

std::vector<int> LoginOwner::takeUnsentAchievements() {
  // The caller now holds the only copy in memory, so what cannot be sent has to go back through
  // `queueAchievement`.
  return std::exchange(state_.gameNetwork.unsentAchievements, {});
}

void LoginOwner::setSocialToken(const std::string& token, std::optional<EpochTime> expiry) {
  state_.social.facebookToken = token;
  state_.social.facebookExpiration = token.empty() ? std::nullopt : expiry;
}

void LoginOwner::setSocialProfile(const std::string& id, const std::string& name,
                                  const std::string& firstName, const std::string& lastName) {
  LoginState::Social& social = state_.social;
  social.facebookID = id;
  social.facebookName = name;
  social.firstName = firstName;
  social.lastName = lastName;
}

void LoginOwner::setBusinessIDs(std::vector<std::string> ids, std::string joined) {
  state_.social.facebookBuinessIDs = std::move(ids);
  state_.social.businessUserStr = std::move(joined);
}

void LoginOwner::setFriends(std::vector<SocialFriend> friends, std::string joined) {
  state_.social.friendsTable = std::move(friends);
  state_.social.friendStr = std::move(joined);
}

void LoginOwner::setQuizFriends(std::vector<FriendRecord> friends, std::string joined) {
  LoginState::Social& social = state_.social;
  // The count and the ids must be read before the list is moved into the record below.
  social.numberOfFriends = static_cast<int>(friends.size());
  // This starts a fresh list, so ids from an earlier call do not pile up. Players "7" and "9" give
  // ",7,9"; with no friends the text is empty but present, which differs from a list that is not
  // known.
  social.playersStr.emplace();
  for (const FriendRecord& friendRecord : friends)
    *social.playersStr += "," + friendRecord.player_id;
  social.quizFriendsTable = std::move(friends);
  social.quizFriendsStr = std::move(joined);
}

void LoginOwner::noteFriendsAsked() {
  // A list that is already known keeps its ids.
  if (!state_.social.playersStr) state_.social.playersStr.emplace();
}

void LoginOwner::markPhoto(const std::string& socialID, bool hasPhoto) {
  LoginState::Social& social = state_.social;
  // An empty id would otherwise match a player who has no social id, as after
  // `forgetSocialAccount`.
  if (socialID.empty()) return;
  if (socialID == social.facebookID) social.userHasPhoto = hasPhoto;
  // A friend can be in both tables, so both are searched to the end.
  for (FriendRecord& friendRecord : social.quizFriendsTable) {
    if (friendRecord.id == socialID) friendRecord.hasPhoto = hasPhoto;
  }
  for (SocialFriend& friendRecord : social.friendsTable) {
    if (friendRecord.id == socialID) friendRecord.hasPhoto = hasPhoto;
  }
}

void LoginOwner::clearFriendPhotos() {
  for (SocialFriend& friendRecord : state_.social.friendsTable) friendRecord.hasPhoto = false;
}

// Leaves `userID`, `userType` and the logged-in flag as they are; `disconnectAccount` resets
// those.
void LoginOwner::forgetSocialAccount() {
  std::erase_if(state_.account.linkedSocials,
                [](const LinkedSocial& link) { return link.network == UserType::facebook; });
  // What the game itself counted of friends and posted stays, as does the e-mail's permission.
  LoginState::Social& social = state_.social;
  for (std::string* text : {&social.facebookID, &social.facebookName, &social.firstName,
                            &social.lastName, &social.facebookToken, &social.token_for_business,
                            &social.businessUserStr, &social.friendStr, &social.quizFriendsStr}) {
    text->clear();
  }
  social.facebookExpiration.reset();
  social.facebookUserEmail.reset();
  social.facebookBuinessIDs.clear();
  social.facebookPublishActions = {};
  social.facebookGamesActivity = {};
  social.facebookUserFriends = {};
  social.userHasPhoto = false;
  social.friendsTable.clear();
  social.quizFriendsTable.clear();
  // The list of ids becomes unknown again, not empty, until friends are set or asked for.
  social.playersStr.reset();
  social.numberOfFriends = 0;
  // The profile carries this flag while it is set, so a later run still knows that the files have
  // to go. `friendsForgotten` ends it.
  social.isForgettingFriends = true;
}

void LoginOwner::unlinkGameNetwork(UserType network) {
  // Only the link of the given network goes, while the ids, names and flags below are cleared for
  // all game networks.
  std::erase_if(state_.account.linkedSocials,
                [network](const LinkedSocial& link) { return link.network == network; });
  LoginState::GameNetwork& networks = state_.gameNetwork;
  networks.iOSUserID.clear();
  networks.iOSUserName.clear();
  networks.GPUserID.clear();
  networks.GPUserName.clear();
  networks.usingGooglePlayGameServices = false;
  networks.usingGameCenter = false;
  networks.usingGameCircle = false;
  networks.restrictGameNetworkCallback = true;
}

// Resets the account part alone. What is known of the social network and the game networks stays,
// and is cleared by `forgetSocialAccount` and `unlinkGameNetwork`.
void LoginOwner::disconnectAccount() {
  LoginState::Account& account = state_.account;
  account.hasLoggedIn = false;
  account.authenticated = false;
  account.salt.reset();
  account.linkedSocials.clear();
  account.serverSaveVersion = 0;
  // `LoginProfile` writes an empty id as the number 0, and the missing salt as false, which is how
  // the server reads unknown values.
  account.userID.clear();
  account.checkedInServer = false;
  account.returnAfterFail = 0;
  account.userType = UserType::none;
}

}  // namespace vantoro
