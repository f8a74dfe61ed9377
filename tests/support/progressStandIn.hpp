#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/json.hpp"

namespace vantoro {

class GameServerStandIn;

/// What the game server keeps of players' progress and of what friends see of it.
struct GameServerProgressData {
  struct Event {
    std::string type;
    std::string playerID;
    int game = 0;  ///< The edition's server number.
    std::int64_t time = 0;
    std::int64_t serverTime = 0;
    int id = 0;
  };
  struct Time {
    int question = 0;
    std::string playerID;
    double seconds = 0;
  };
  struct Score {
    int total = 0;
    std::vector<int> games;  ///< By the edition's server number, from 1.
  };
  struct Activity {
    int seat = 0;
    int age = 0;     ///< Seconds since.
    int result = 0;  ///< 1 wrong, 2 right.
  };

  std::map<std::string, Json> saves;  ///< The last save that each player sent, by id.
  std::vector<Event> history;
  std::vector<Time> times;
  std::map<std::string, Score> scores;  ///< By player id.
  std::map<std::string, Activity> activity;
  std::vector<Json> stats;
  std::vector<std::string> pushTokens;
  std::vector<std::string> pushMessages;
  std::vector<Json> attributions;
  std::vector<Json> crossPromos;   ///< The fields of each.
  std::vector<Json> errorReports;  ///< The `params` of each.
  /// What checkPicsTokens answers: false gives the player a picture token back.
  bool arePictureTokensGranted = true;
  /// The picture store's key pair, each enciphered, that getImageAuth hands out.
  std::string imageKey = "S0tleQ==";
  std::string imageSecret = "U2VjcmV0";
  int questionsSubmitted = 0;
  int questionsApproved = 0;
  int answersCorrect = 0;
};

/// The game server's methods of progress, friends, the push service, attribution and community
/// questions, added to the stand-in. The friends' methods answer for the players that the request
/// names in `friendsStr`, in columns, as the server does.
///
///     GameServerStandIn server;
///     GameServerProgress progress(server);
///     progress.seed(Json::parseOrNull(R"({"scores": [{"player_id": "9", "total": 40}]})"));
class GameServerProgress {
public:
  explicit GameServerProgress(GameServerStandIn& server);

  /// {"history": [{"type", "player_id", "game", "time", "server_time", "id"}],
  ///  "times": [{"question", "player_id", "seconds"}],
  ///  "scores": [{"player_id", "total", "games": [score, ...]}],
  ///  "activity": [{"player_id", "seat", "age", "result"}]}; any may be missing.
  void seed(const Json& seed);
  GameServerProgressData data() const;
  void grantPictureTokens(bool isGranted);

private:
  struct State;
  std::shared_ptr<State> state_;  // Shared with the handlers, which may outlive this.
};

}  // namespace vantoro
