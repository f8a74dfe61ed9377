#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/tables/history.hpp"
#include "server/client/serverTypes.hpp"
#include "shared/state/social.hpp"

// What the progress, friends' and community methods make of the server's record. The friends'
// methods answer in columns, one list per field with an entry per person or event; a reader takes
// a row only where every column has its entry of the right kind, and gives nothing at all for a
// record that breaks that. A reader leaves the server's ids as they are: the caller knows the
// friends.

namespace vantoro {

class Json;
struct LoginState;

/// {"response": [totals, player ids, the score in each edition by its server id...]}. With fewer
/// than two ids the board is one row of the columns' first entries.
std::optional<std::vector<ScoreRow>> readScoreBoard(const Json& reply);

/// One friend's time on a question, as the server sends it.
struct ServerTime {
  double seconds = 0;
  std::string playerID;
  bool isFlagged = false;  ///< The server would show this one's picture.
};

/// {"response": [seconds, player ids, flags]}.
std::optional<std::vector<ServerTime>> readServerTimes(const Json& reply);

/// What getFriendsHistory answers.
struct FriendsFeed {
  std::vector<HistoryRow> rows;
  /// In the server's order, without social ids yet.
  std::vector<FriendActivity> activity;
};

/// {"response": [types, player ids, edition numbers, times, server times, ids],
///  "activity": [player ids, seats, seconds since, results]}; the activity may be missing.
std::optional<FriendsFeed> readFriendsFeed(const Json& reply);

/// {"quiz_friends": [social ids], "quiz_friends_player_id": [...], "quiz_friends_firstname": [...],
/// "quiz_friends_lastname": [...]}: the friends who play, without pictures yet. Nothing inside
/// when the record names no friends at all; a friend whose id is no plain name, or whose names are
/// no texts, is left out.
std::optional<std::optional<std::vector<FriendRecord>>> readQuizFriends(const Json& reply);

/// {"questions": [[id, {"q", "o": [4 texts], "a"}], ...]}.
std::optional<std::vector<CommunityQuestion>> readCommunityQuestions(const Json& reply);
/// The whole record, once it has "game_submitted".
std::optional<CommunityInfo> readCommunityInfo(const Json& reply);
/// A record that holds `response`, or a reply to a method whose answer is its arrival.
std::optional<bool> readPosted(const Json& reply);
/// {"d", "s", "g"}.
std::optional<InstallAttribution> readInstallAttribution(const Json& reply);
/// {"registered": ...}: whether the server registered the device, which it says with anything but
/// false, most often the registration's own name.
std::optional<bool> readRegistered(const Json& reply);
/// {"granted": ...}: false only when the server says so; a missing flag is granted.
std::optional<bool> readGranted(const Json& reply);
/// {"sent": ...}: whether the server sent the notice: anything but false says it did.
std::optional<bool> readSent(const Json& reply);
/// [text, n]: the key is the text's first n characters and the secret the rest.
std::optional<ImageAuthKeys> readImageAuth(const Json& reply);

// With the friends known.

/// Each id of the player or of a friend becomes their social id.
std::vector<ScoreRow> withSocialIDs(std::vector<ScoreRow> board, const LoginState& login);
/// A flagged time of a friend with a picture, or of the player, comes with that picture. The
/// slowest first.
std::vector<FriendTimeRow> friendsTimes(const std::vector<ServerTime>& times,
                                        const LoginState& login);
/// The activity of friends with a picture, in the server's order turned round, with their social
/// ids.
std::vector<FriendActivity> friendsWithPictures(const std::vector<FriendActivity>& activity,
                                                const LoginState& login);

}  // namespace vantoro
