#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/numbered.hpp"
#include "platform/core/time.hpp"

namespace vantoro {

class Json;

/// The values are those of the saved files and of the game server.
enum class HistoryEventType {
  none = 0,
  achievement = 1,
  wheelPrize = 3,
  endedSession = 4,
  cameBack = 5,
  blockUnlocked = 6,
  connectedWithFriends = 7,
  firstOpen = 8,
};

/// The heading of the events that are about the game itself.
inline constexpr const char* applicationEventName = "Application Event";

/// One event of the player's own history.
struct HistoryEvent {
  std::string name;   ///< Its heading.
  std::string value;  ///< What happened, ready to show; "#" stands for the player.
  std::optional<int> amount;
  HistoryEventType type = HistoryEventType::none;
  std::optional<int> id;  ///< The achievement, wedge, block or count that it is about.
  bool hide = false;      ///< Left out of the timeline.
  EpochTime time{};       ///< Set when it is recorded.

  friend bool operator==(const HistoryEvent&, const HistoryEvent&) = default;
};

/// One event of the friends' timeline, which also holds the player's own.
struct FriendsHistoryItem {
  HistoryEventType type = HistoryEventType::none;
  std::string player_id;
  std::string facebook_id;
  std::string game;  ///< The key of the edition that it happened in.
  EpochTime time{};  ///< On the person's device.
  EpochTime server_time{};
  int id = 0;
  /// Holds "#" where the person's name goes, or else is read after the name.
  std::string string;

  // Kept for the news ticker: absent until it has queued the line; `lives` is -1 once it is spent.
  std::optional<int> lives;
  std::optional<int> cycles;

  friend bool operator==(const FriendsHistoryItem&, const FriendsHistoryItem&) = default;
};

/// One row of the friends' score board.
struct ScoreRow {
  int total = 0;
  std::string id;        ///< The person's social-network id, where one is known.
  Numbered<int> scores;  ///< By the edition's `serverid`.

  friend bool operator==(const ScoreRow&, const ScoreRow&) = default;
};

/// How long a friend took over a question.
struct FriendTimeRow {
  double seconds = 0;
  std::string playerID;
  std::optional<std::string> picture;  ///< A file in the documents directory.
};

inline constexpr const char* playerHistoryFile = "playerHistory.json";
inline constexpr const char* friendsHistoryFile = "friendsHistory.json";
inline constexpr const char* friendsScoresFile = "friendsScores.json";
inline constexpr const char* friendsTimesFile = "friendsTimes.json";
/// The score board as it was shown last, from which the next one counts up.
inline constexpr const char* prevScoresFile = "prevscores.json";

// Each reader skips the entries that it cannot use.

std::vector<HistoryEvent> readPlayerHistory(const Json& document);
Json writePlayerHistory(const std::vector<HistoryEvent>& history);

std::vector<FriendsHistoryItem> readFriendsHistory(const Json& document);
Json writeFriendsHistory(const std::vector<FriendsHistoryItem>& history);

std::vector<ScoreRow> readFriendsScores(const Json& document);
/// Each row as [total, id, the score in each edition...].
Json writeFriendsScores(const std::vector<ScoreRow>& rows);

std::vector<FriendTimeRow> readFriendsTimes(const Json& document);

}  // namespace vantoro
