#pragma once

#include <string>

#include "shared/state/loginState.hpp"

// Who the player is to the game server, as the methods send it.

namespace vantoro {

/// Checked in with the social network's account: what friends' methods need.
inline bool isSocialPlayer(const LoginState::Account& account) {
  return account.authenticated && account.userType == UserType::facebook;
}

/// The player's id and name on the network that they logged in with; empty for none.
struct NetworkIdentity {
  std::string id;
  std::string name;
};

inline NetworkIdentity networkIdentity(const LoginState& login) {
  switch (login.account.userType) {
    case UserType::facebook: return {login.social.facebookID, login.social.facebookName};
    case UserType::gamecenter: return {login.gameNetwork.iOSUserID, login.gameNetwork.iOSUserName};
    case UserType::gameservices:
    case UserType::gamecircle: return {login.gameNetwork.GPUserID, login.gameNetwork.GPUserName};
    case UserType::none: break;
  }
  return {};
}

/// The friends who play, by their ids on the server, then the player's own, joined by commas.
inline std::string friendsAndSelf(const LoginState& login) {
  std::string ids;
  for (const FriendRecord& friendRecord : login.social.quizFriendsTable) {
    if (!friendRecord.player_id.empty()) ids += friendRecord.player_id + ",";
  }
  return ids + login.account.userID;
}

/// The friend with that id on the server, or null.
inline const FriendRecord* friendWithPlayerID(const LoginState& login, const std::string& id) {
  for (const FriendRecord& friendRecord : login.social.quizFriendsTable) {
    if (friendRecord.player_id == id) return &friendRecord;
  }
  return nullptr;
}

}  // namespace vantoro
