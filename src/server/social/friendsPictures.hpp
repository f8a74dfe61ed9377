#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/task.hpp"
#include "platform/display/scope.hpp"
#include "server/game/saveSync.hpp"
#include "shared/state/social.hpp"

namespace vantoro {

class Json;
class LoginOwner;
class Player;
class RemoteConnect;
struct Catalogue;
struct Context;

/// The social application ids of the sibling editions that are live in the catalogue, whose
/// friends of the player are asked for at a log-in.
std::vector<std::string> socialContextTargets(const Catalogue& catalogue, std::string_view ownKey);

/// The friends who also play, as the game server names them, and the pictures of them and of the
/// player, which every page that shows a friend finds as `friend<id>.png` in the documents
/// directory. A picture is kept only whole, from a 2xx answer that decodes as one, and only under
/// an id that makes a plain file name; `hasPhoto` says which are there.
///
/// Fetching ends the log-in or the refresh that asked for it, once: when every picture has come or
/// failed, or 4 s after the last one came.
class FriendsPictures {
public:
  FriendsPictures(Context& context, RemoteConnect& client, LoginOwner& login, Player& player);

  /// Asks the server which of the social friends (and of `socialContext`, the friends found in
  /// sibling editions, each led by a comma) play, keeps them, and fetches every picture. When the
  /// server cannot be asked the friends kept before stand. `reuseFiles` lets a picture already on
  /// the device count at once.
  void getFriendsPics(bool reuseFiles, const std::string& socialContext);
  /// Called once, with no argument, as the next fetch ends; replaces one that waits.
  void setRefreshCallback(std::function<void()> callback) { refreshed_ = std::move(callback); }
  /// How the save was settled before this fetch; none for a log-in that had nothing to settle.
  void noteSaveChoice(std::optional<SaveChoice> choice) { lastServerSync_ = choice; }
  /// Whether a fetch is under way.
  bool isFetching() const { return !isComplete_; }

private:
  void fallBack(bool reuseFiles);
  void startDownloads(bool reuseFiles, bool withFriends);
  void fetchPicture(const std::string& socialID);
  void arrived(const std::string& socialID, bool isSaved);
  void armWait();
  void complete();
  void afterFriendsNews();
  bool hasFile(const std::string& socialID) const;

  Context& context_;
  RemoteConnect& client_;
  LoginOwner& login_;
  Player& player_;
  std::function<void()> refreshed_;
  std::optional<SaveChoice> lastServerSync_;
  std::set<std::string> waitingFor_;  ///< Social ids whose picture is on its way.
  bool isComplete_ = true;
  Task wait_;
  Scope downloads_;  ///< The pictures of the latest fetch.
  Scope scope_;
};

}  // namespace vantoro
