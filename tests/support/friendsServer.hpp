#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/game/remoteConnect.hpp"
#include "support/gameDriver.hpp"

namespace vantoro {

/// A server client that answers the score board and the friends' feed at once from the tables that
/// the player keeps, as the game server would for a player who has checked in.
class FriendsServer : public RemoteConnect {
public:
  FriendsServer(Context& context, ServerEvents& events, LoginOwner& login, Player& player)
      : RemoteConnect(context, events, login, player), player_(player) {}

  void getBestScores(std::string_view orderby, Callback<std::vector<ScoreRow>> callback) override;
  void getFriendsHistory(EpochTime lastUpdate, Outcome callback) override;
  void logInToFacebook(bool /*silent*/) override { ++logIns; }
  /// Counts the check-ins asked for, and answers none.
  void authenticate(std::function<void()> /*onFail*/, std::function<void()> /*onDone*/,
                    bool /*silent*/) override {
    ++checkIns;
  }

  /// What the next board request answers; by default the player's `friendsScores`.
  std::optional<std::vector<ScoreRow>> scores;
  bool isOffline = false;  ///< Every request fails.
  bool isSilent = false;   ///< A board request gets no answer, as from a server that hangs.
  int boardRequests = 0;
  int historyRequests = 0;
  int logIns = 0;
  int checkIns = 0;

private:
  Player& player_;
};

struct FriendsSeed {
  int friends = 4;
  bool hasPhotos = true;
  bool isSocial = true;  ///< Else the player is known to the server alone.
};

/// The player's social id, and each friend's: the first is "2001".
inline constexpr const char* ownSocialID = "900";
std::string friendID(int number);

/// Logs the player in, checked in, with friends who play, their photos and their rows on the score
/// board, and puts a FriendsServer in the server client's place.
FriendsServer& seedFriends(GameDriver& game, const FriendsSeed& seed = {});

/// A feed of the friends' and the player's events over the last days, newest first, of every kind.
std::vector<FriendsHistoryItem> sampleFeed(EpochTime now, int friends);

}  // namespace vantoro
