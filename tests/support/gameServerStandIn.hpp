#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.hpp"
#include "support/loopbackServer.hpp"
#include "support/promoCodeStandIn.hpp"

namespace vantoro {

/// A request as the game server reads it.
struct GameServerCall {
  std::string method;                        ///< The address's stem: "createPlayer".
  std::map<std::string, std::string> clear;  ///< The form's fields but the package.
  bool hasPackage = false;
  Json package;     ///< Its record; null when no key could open it.
  std::string key;  ///< The one that opened it.
  std::string iv;   ///< The package's last 16 characters.
  ServedRequest raw;

  /// A field, from the package or the clear ones.
  std::string field(std::string_view name) const;
};

/// A player whom the server knows, with the devices that have checked in as them.
struct GameServerPlayer {
  std::string id;
  std::string salt;
  /// Device ids.
  std::vector<std::string> devices;
  /// The player's id on the network that they log in with, by which a new device finds them.
  std::string networkID;
  /// As the social network names them, for their friends.
  std::string firstName;
  std::string lastName;
  /// The player's save as its slots: "2" the credits to "7" the rows, each the value itself.
  Json save;
  int saveVersion = 0;
};

/// What the server keeps, for the handlers.
struct GameServerData {
  std::map<std::string, GameServerPlayer> players;  ///< By id.
  std::string latestVersion = "2.00.09";
  PromoCodes promoCodes;
};

/// How the server misbehaves for a method.
struct GameServerFault {
  enum class Kind {
    none,
    closeWithoutAnswer,  ///< Half the answer, then the connection drops.
    httpError,           ///< `status`, with an empty body.
    garbage,             ///< Bytes that are neither JSON nor enciphered.
    wrongTypes,          ///< The usual answer with every value of another kind.
    unknownDevice,       ///< The server's text for a device that it does not know.
    late,                ///< The usual answer, once the test calls releaseLate().
  };

  Kind kind = Kind::none;
  int status = 500;
  /// In real time, before any answer.
  Milliseconds delay{};
};

/// The game server, on this machine, as the client's protocol describes it from the other side: it
/// reads the form, deciphers the package under the default key or the key of the player's device,
/// and answers a record, under the request's key with a vector of its own first when the request
/// was enciphered.
///
///     GameServerStandIn server;
///     server.handle("postScore", [](const GameServerCall&, GameServerData&) { return
///     Json::object(); }); GameDriver game({.settings = server.settings()});
///
/// Each method is a handler; one without a handler answers {"error": "Unknown method"}.
class GameServerStandIn {
public:
  /// Runs on the server's thread, with the data locked.
  using Handler = std::function<Json(const GameServerCall& call, GameServerData& data)>;

  /// The key is random unless given: 32 lower-case hexadecimal digits.
  explicit GameServerStandIn(std::string defaultMessageKey = {});

  const std::string& defaultMessageKey() const { return defaultMessageKey_; }
  /// "127.0.0.1:port".
  std::string host() const;
  /// What points the game at this server, with the network probe aimed at it too.
  Json settings() const;

  /// Players, devices and salts: {"players": [{"id", "salt", "devices": [id, ...], "networkID",
  /// "save", "saveVersion", "social": {"id", "first_name", "last_name"}}], where the social
  /// record, shared with the graph's stand-in, gives the network id when there is none,
  /// "latestVersion", "promoCodes": {code: reward}}, where a save is as seedSave() reads it.
  void seed(const Json& data);
  void handle(std::string method, Handler handler);
  void misbehave(std::string method, GameServerFault fault);
  /// Connections are refused while this is on.
  void refuseConnections(bool isRefusing) { loopback_.setRefusing(isRefusing); }
  void releaseLate() { loopback_.releaseHeld(); }
  /// Runs on the server's thread on the text of every record before it is sealed, with the path.
  void alterRecords(std::function<void(const std::string& path, std::string& record)> alteration);
  /// For the replies as they travel.
  LoopbackServer& loopback() { return loopback_; }
  /// Told of each call as it comes, on the server's thread.
  void watch(std::function<void(const GameServerCall&)> watcher);

  /// All calls so far, or those of one method, in order.
  std::vector<GameServerCall> calls(std::string_view method = {}) const;
  /// A copy, for a test to look at.
  GameServerData data() const;

private:
  GameServerCall read(const ServedRequest& request) const;
  ServedReply answer(const ServedRequest& request);

  std::string defaultMessageKey_;
  mutable std::mutex mutex_;
  GameServerData data_;
  std::map<std::string, Handler> handlers_;
  std::map<std::string, GameServerFault> faults_;
  std::vector<GameServerCall> calls_;
  std::function<void(const GameServerCall&)> watcher_;
  std::function<void(const std::string&, std::string&)> recordAlteration_;
  LoopbackServer loopback_;  // Last, so that it stops before the rest goes.
};

/// The same key as the client works out for a player's device.
std::string gameServerAccountKey(const std::string& deviceID, const std::string& playerID,
                                 const std::string& deviceCount, const std::string& salt);

}  // namespace vantoro
