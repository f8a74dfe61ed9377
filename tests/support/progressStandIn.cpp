#include "support/progressStandIn.hpp"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <set>

#include "platform/files/diskFile.hpp"
#include "shared/util/text.hpp"
#include "support/gameServerSaves.hpp"
#include "support/gameServerStandIn.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {
namespace {

using Data = GameServerProgressData;

/// How many community questions a round has.
constexpr int communityRound = 8;

std::int64_t serverNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

/// A plain request's fields, as a record.
Json clearFields(const GameServerCall& call) {
  Json fields = Json::object();
  for (const auto& [name, value] : call.clear) fields.set(name, value);
  return fields;
}

/// The players that a request names, each once.
std::set<std::string> namedPlayers(const GameServerCall& call) {
  std::set<std::string> ids;
  for (std::string& id : split(call.field("friendsStr"), ",")) {
    if (!id.empty()) ids.insert(std::move(id));
  }
  return ids;
}

/// The server's number of each edition, by its key, as the catalogue gives them.
std::map<std::string, int> gameNumbers() {
  const Json catalogue = Json::parseOrNull(
      readDiskFile(builtResourceDirectory() / "catalogue/catalogue.json").value_or(""));
  std::map<std::string, int> numbers;
  for (const auto& [key, record] : catalogue.members()) {
    if (const auto number = record["serverid"].toInt(); number && *number >= 1) {
      numbers[key] = *number;
    }
  }
  return numbers;
}

/// Lists of equal length, one per field, filled a row at a time.
class Columns {
public:
  explicit Columns(std::size_t count) : lists_(count, Json::array()) {}

  void add(const std::vector<Json>& row) {
    for (std::size_t column = 0; column < lists_.size(); ++column) {
      lists_[column].append(column < row.size() ? row[column] : Json());
    }
  }
  Json json() const { return Json::arrayOf(lists_); }

private:
  std::vector<Json> lists_;
};

Json scoreBoard(const Data& data, const std::set<std::string>& players) {
  std::size_t games = 0;
  for (const std::string& id : players) {
    if (const auto found = data.scores.find(id); found != data.scores.end()) {
      games = std::max(games, found->second.games.size());
    }
  }
  Columns board(2 + games);
  for (const std::string& id : players) {
    const auto found = data.scores.find(id);
    if (found == data.scores.end()) continue;
    std::vector<Json> row{found->second.total, id};
    for (std::size_t game = 0; game < games; ++game) {
      row.emplace_back(game < found->second.games.size() ? found->second.games[game] : 0);
    }
    board.add(row);
  }
  return board.json();
}

Json feed(const Data& data, const std::set<std::string>& players, std::int64_t since) {
  Columns history(6);
  for (const Data::Event& event : data.history) {
    if (!players.contains(event.playerID) || event.serverTime <= since) continue;
    history.add({event.type, event.playerID, event.game, event.time, event.serverTime, event.id});
  }
  Columns activity(4);
  for (const std::string& id : players) {
    const auto found = data.activity.find(id);
    if (found == data.activity.end()) continue;
    activity.add({id, found->second.seat, found->second.age, found->second.result});
  }
  return Json::object({{"response", history.json()}, {"activity", activity.json()}});
}

Json friendsTimes(const Data& data, const std::set<std::string>& players, int question) {
  Columns times(3);
  for (const Data::Time& time : data.times) {
    if (time.question != question || !players.contains(time.playerID)) continue;
    times.add({time.seconds, time.playerID, true});
  }
  return Json::object({{"response", times.json()}});
}

Json communityQuestions() {
  Json questions = Json::array();
  for (int id = 1; id <= communityRound; ++id) {
    questions.append(Json::array(
        {std::to_string(id), Json::object({{"q", "Which of these is a bird?"},
                                           {"o", Json::array({"Eel", "Owl", "Ant", "Yak"})},
                                           {"a", "B"}})}));
  }
  return Json::object({{"questions", questions}});
}

}  // namespace

struct GameServerProgress::State {
  mutable std::mutex mutex;
  Data data;
};

GameServerProgress::GameServerProgress(GameServerStandIn& server)
    : state_(std::make_shared<State>()) {
  const auto on = [&server, state = state_](std::string method, auto answer) {
    server.handle(std::move(method), [state, answer](const GameServerCall& call, GameServerData&) {
      const std::scoped_lock lock(state->mutex);
      return answer(call, state->data);
    });
  };

  server.handle("updatePlayer",
                [state = state_](const GameServerCall& call, GameServerData& players) {
                  const std::scoped_lock lock(state->mutex);
                  const std::string id = call.field("player_id");
                  state->data.saves[id] = call.package;
                  if (const auto score = Json(call.field("score")).toInt())
                    state->data.scores[id].total = *score;
                  // The save is the player's from now on, for the next device that checks in as
                  // them.
                  return keepSentSave(call, players).set("response", "Player Updated");
                });
  on("postHistory", [](const GameServerCall& call, Data& data) {
    data.history.push_back({.type = call.field("type"),
                            .playerID = call.field("player_id"),
                            .game = Json(call.field("game")).intOr(0),
                            .time = Json(call.field("time")).toInt64().value_or(0),
                            .serverTime = serverNow(),
                            .id = Json(call.field("id")).intOr(0)});
    return Json::object();
  });
  on("postTime", [](const GameServerCall& call, Data& data) {
    const int question = Json(call.field("question")).intOr(0);
    data.times.push_back({.question = question,
                          .playerID = call.field("player_id"),
                          .seconds = Json(call.field("score")).numberOr(0)});
    // A time is posted for a right answer, which is the player's latest activity for friends.
    data.activity[call.field("player_id")] = {.seat = question, .result = 2};
    return Json::object();
  });
  on("postStat", [](const GameServerCall& call, Data& data) {
    data.stats.push_back(clearFields(call));
    return Json::object();
  });
  on("getFriendsHistory", [](const GameServerCall& call, Data& data) {
    return feed(data, namedPlayers(call), Json(call.field("last_update")).toInt64().value_or(0));
  });
  on("getFriendsTimeEdit", [](const GameServerCall& call, Data& data) {
    return friendsTimes(data, namedPlayers(call), Json(call.field("question")).intOr(0));
  });
  on("getBestScores", [numbers = gameNumbers()](const GameServerCall& call, Data& data) {
    // A player is known by the score they send, in total and in the column of the edition that
    // sent it, so that their friends see it as it grows.
    const std::string asker = call.field("player_id");
    const auto score = Json(call.field("score")).toInt();
    const auto held = data.scores.find(asker);
    if (score && !asker.empty() && (held == data.scores.end() || *score > held->second.total)) {
      Data::Score* own = &data.scores[asker];
      own->total = *score;
      if (const auto game = numbers.find(call.field("gamehelper")); game != numbers.end()) {
        own->games.resize(std::max<std::size_t>(own->games.size(), game->second), 0);
        own->games[game->second - 1] = *score;
      }
    }
    return Json::object({{"response", scoreBoard(data, namedPlayers(call))}});
  });
  on("createPushEndpoint", [](const GameServerCall& call, Data& data) {
    data.pushTokens.push_back(Json::parseOrNull(call.field("params"))["token"].stringOr());
    // The server answers with the name under which it registered the device.
    return Json::object({{"registered", "endpoint/" + data.pushTokens.back()}});
  });
  on("publishPushGameThrive", [](const GameServerCall& call, Data& data) {
    data.pushMessages.push_back(Json::parseOrNull(call.field("params"))["message_type"].stringOr());
    return Json::object({{"sent", true}});
  });
  on("trackAttribution", [](const GameServerCall& call, Data& data) {
    Json attribution = Json::object();
    for (const char* field : {"d", "s", "g"}) attribution.set(field, call.field(field));
    data.attributions.push_back(attribution);
    return attribution;
  });
  on("trackCrossPromo", [](const GameServerCall& call, Data& data) {
    data.crossPromos.push_back(clearFields(call));
    return Json::object();
  });
  on("errorReport", [](const GameServerCall& call, Data& data) {
    data.errorReports.push_back(Json::parseOrNull(call.field("params")));
    return Json::object();
  });
  on("checkPicsTokens", [](const GameServerCall&, Data& data) {
    return Json::object({{"granted", data.arePictureTokensGranted}});
  });
  on("getImageAuth", [](const GameServerCall&, Data& data) {
    return Json::array({data.imageKey + data.imageSecret, static_cast<int>(data.imageKey.size())});
  });
  on("getInfoUGC", [](const GameServerCall&, Data& data) {
    return Json::object({{"game_submitted", 1},
                         {"submitted", data.questionsSubmitted},
                         {"approved", data.questionsApproved},
                         {"correct", data.answersCorrect}});
  });
  on("getUGC", [](const GameServerCall&, Data&) { return communityQuestions(); });
  on("postUGCAnswer", [](const GameServerCall& call, Data& data) {
    for (const Json& answer : call.package["answers"].items()) {
      if (answer["correct"].boolOr(false)) ++data.answersCorrect;
    }
    return Json::object({{"response", "Answers saved"}});
  });
  on("postUGC", [](const GameServerCall&, Data& data) {
    ++data.questionsSubmitted;
    return Json::object({{"response", "Question submitted"}});
  });
}

void GameServerProgress::seed(const Json& seed) {
  const std::scoped_lock lock(state_->mutex);
  Data& data = state_->data;
  for (const Json& event : seed["history"].items()) {
    data.history.push_back({.type = event["type"].stringOr(),
                            .playerID = event["player_id"].stringOr(),
                            .game = event["game"].intOr(0),
                            .time = event["time"].toInt64().value_or(0),
                            .serverTime = event["server_time"].toInt64().value_or(0),
                            .id = event["id"].intOr(0)});
  }
  for (const Json& time : seed["times"].items()) {
    data.times.push_back({.question = time["question"].intOr(0),
                          .playerID = time["player_id"].stringOr(),
                          .seconds = time["seconds"].numberOr(0)});
  }
  for (const Json& score : seed["scores"].items()) {
    data.scores[score["player_id"].stringOr()] = {.total = score["total"].intOr(0),
                                                  .games = score["games"].ints()};
  }
  for (const Json& entry : seed["activity"].items()) {
    data.activity[entry["player_id"].stringOr()] = {.seat = entry["seat"].intOr(0),
                                                    .age = entry["age"].intOr(0),
                                                    .result = entry["result"].intOr(0)};
  }
}

void GameServerProgress::grantPictureTokens(bool isGranted) {
  const std::scoped_lock lock(state_->mutex);
  state_->data.arePictureTokensGranted = isGranted;
}

GameServerProgressData GameServerProgress::data() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->data;
}

}  // namespace vantoro
