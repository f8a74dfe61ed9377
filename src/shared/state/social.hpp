#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/kinds/userType.hpp"

namespace vantoro {

/// Where a permission of the social network stands; neither is set until it has been asked for.
struct SocialPermission {
  bool granted = false;
  bool refused = false;

  friend bool operator==(const SocialPermission&, const SocialPermission&) = default;
};

/// A friend on the social network.
struct SocialFriend {
  std::string id;
  std::string name;
  bool hasPhoto = false;

  friend bool operator==(const SocialFriend&, const SocialFriend&) = default;
};

/// A friend who also plays.
struct FriendRecord {
  std::string id;         ///< On the social network.
  std::string player_id;  ///< On the game server.
  std::string name;
  std::string lastname;
  bool hasPhoto = false;

  friend bool operator==(const FriendRecord&, const FriendRecord&) = default;
};

/// One of the player's accounts on the social network or a game network.
struct LinkedSocial {
  UserType network = UserType::none;
  std::string id;
  std::string name;
  std::optional<std::string> playerID;  ///< Known once the game server has confirmed the link.

  friend bool operator==(const LinkedSocial&, const LinkedSocial&) = default;
};

/// The file, in the documents directory, of a friend's or the player's own photo.
inline std::string friendPhotoFile(const std::string& socialID) {
  return "friend" + socialID + ".png";
}

/// Whether a file of the documents directory is one of friendPhotoFile().
inline bool isFriendPhotoFile(std::string_view name) {
  return name.size() > friendPhotoFile("").size() && name.starts_with("friend") &&
         name.ends_with(".png");
}

}  // namespace vantoro
