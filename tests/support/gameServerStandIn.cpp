/*
 * Plays the game server on a loopback port. Each request goes through answer(), which has read()
 * open the package, records the call, applies a set fault, runs the method's handler on the shared
 * data and encrypts the record with the key that opened the request. Handlers, faults, data and
 * calls share one mutex, which answer() holds throughout. Handlers, watcher and alteration
 * therefore run under that lock and must not wait for another thread that needs this object.
 */
#include "support/gameServerStandIn.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/crypto/crypto.hpp"
#include "platform/net/url.hpp"
#include "support/gameServerSaves.hpp"
#include "support/gameServerServices.hpp"

namespace vantoro {
namespace {

// Counted in characters of text: a request carries its vector at the end of the package, a reply
// at the start.
constexpr std::size_t vectorLength = 16;

std::string randomKey() {
  return crypto::toHex(crypto::randomBytes(16));
}

/// 16 digits from 1 to 9, as the client draws its own.
std::string randomVector() {
  std::string digits;
  for (const unsigned char byte : crypto::randomBytes(vectorLength)) {
    // The remainder 0 to 8 becomes '1' to '9'; a byte of 255 leaves 3 and gives '4'.
    digits += static_cast<char>('1' + byte % 9);
  }
  return digits;
}

/// "/api19/createPlayer.php" gives "createPlayer".
std::string methodOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  std::string_view name = path.substr(slash == std::string_view::npos ? 0 : slash + 1);
  // A path without this ending names no method, and answer() turns the empty name into a 404.
  if (!name.ends_with(".php")) return {};
  name.remove_suffix(4);
  return std::string(name);
}

std::optional<Json> openUnder(std::string_view cipher, std::string_view key, std::string_view iv) {
  const auto bytes = crypto::base64Decode(cipher);
  if (!bytes) return {};
  const auto json = crypto::aesDecrypt(*bytes, key, iv);
  if (!json) return {};
  auto record = Json::parse(*json);
  // read() tries several keys, so a result counts only if it decodes, decrypts and parses as an
  // object; a wrong key should fail at one of these steps.
  if (!record || !record->isObject()) return {};
  return record;
}

/// Each value of the record as a value of some other kind.
Json withWrongTypes(const Json& reply) {
  if (!reply.isObject()) return Json::array({reply});
  Json wrong = Json::object();
  // For example, {"id": "30", "version": 3} becomes {"id": ["30"], "version": {"was": 3}}. The
  // keys stay, so a reader finds each one with a value it did not expect.
  for (const auto& [key, value] : reply.members()) {
    if (value.isString()) {
      wrong.set(key, Json::array({value}));
    } else if (value.isContainer()) {
      wrong.set(key, "nonsense");
    } else {
      wrong.set(key, Json::object({{"was", value}}));
    }
  }
  return wrong;
}

}  // namespace

std::string GameServerCall::field(std::string_view name) const {
  // A value inside the package wins over a clear one of the same name; a name found in neither
  // gives an empty string.
  if (const auto value = package[name].toString()) return *value;
  const auto found = clear.find(std::string(name));
  return found == clear.end() ? "" : found->second;
}

std::string gameServerAccountKey(const std::string& deviceID, const std::string& playerID,
                                 const std::string& deviceCount, const std::string& salt) {
  // The client must join the same parts in the same order, with the salt added to the hex text of
  // the first hash, or its packages will not open.
  return crypto::md5Hex(crypto::md5Hex(deviceID + playerID + deviceCount) + salt);
}

GameServerStandIn::GameServerStandIn(std::string defaultMessageKey)
    : defaultMessageKey_(defaultMessageKey.empty() ? randomKey() : std::move(defaultMessageKey)) {
  handle("getLatestVersionCatalog", [](const GameServerCall&, GameServerData& data) {
    return Json::object({{"version", data.latestVersion}});
  });
  handle("getPromotion", [](const GameServerCall& call, GameServerData& data) {
    return answerPromotion(call, data.promoCodes);
  });
  handleSaves(*this);
  handleServices(*this);
  // Comes after the methods are registered, so that answer() finds them from the first request on.
  loopback_.handle("/*", [this](const ServedRequest& request) { return answer(request); });
}

std::string GameServerStandIn::host() const {
  return fmt::format("127.0.0.1:{}", loopback_.port());
}

Json GameServerStandIn::settings() const {
  return Json::object({{"gameServer", host()},
                       {"defaultMessageKey", defaultMessageKey_},
                       {"probeHost", host()},
                       {"socialProbeHost", host()}});
}

void GameServerStandIn::seed(const Json& data) {
  const std::scoped_lock lock(mutex_);
  for (const Json& record : data["players"].items()) {
    GameServerPlayer player{.id = record["id"].stringOr(),
                            .salt = record["salt"].stringOr(),
                            .devices = record["devices"].strings(),
                            .networkID = record["networkID"].stringOr(),
                            .save = seededSave(record["save"]),
                            .saveVersion = record["saveVersion"].intOr(0)};
    const Json& social = record["social"];
    // The network's id may stand in either place of a seed; the one under "social" counts only
    // when "networkID" is empty.
    if (player.networkID.empty()) player.networkID = social["id"].stringOr();
    player.firstName = social["first_name"].stringOr();
    player.lastName = social["last_name"].stringOr();
    // A record without an id is skipped, and a repeated id replaces the earlier player.
    if (!player.id.empty()) data_.players[player.id] = std::move(player);
  }
  if (const auto version = data["latestVersion"].toString()) data_.latestVersion = *version;
  seedPromoCodes(data, data_.promoCodes);
}

void GameServerStandIn::handle(std::string method, Handler handler) {
  const std::scoped_lock lock(mutex_);
  // A second handler for a method replaces the first, so a test can override the ones set by the
  // constructor.
  handlers_[std::move(method)] = std::move(handler);
}

void GameServerStandIn::misbehave(std::string method, GameServerFault fault) {
  const std::scoped_lock lock(mutex_);
  faults_[std::move(method)] = fault;
}

void GameServerStandIn::alterRecords(
    std::function<void(const std::string& path, std::string& record)> alteration) {
  const std::scoped_lock lock(mutex_);
  recordAlteration_ = std::move(alteration);
}

void GameServerStandIn::watch(std::function<void(const GameServerCall&)> watcher) {
  const std::scoped_lock lock(mutex_);
  watcher_ = std::move(watcher);
}

std::vector<GameServerCall> GameServerStandIn::calls(std::string_view method) const {
  const std::scoped_lock lock(mutex_);
  std::vector<GameServerCall> found = calls_;
  // An empty method name keeps all the calls.
  std::erase_if(found, [&](const auto& call) { return !method.empty() && call.method != method; });
  return found;
}

GameServerData GameServerStandIn::data() const {
  const std::scoped_lock lock(mutex_);
  return data_;
}

// Reads data_ without locking, so the caller must hold the mutex, as answer() does.
GameServerCall GameServerStandIn::read(const ServedRequest& request) const {
  GameServerCall call{.method = methodOf(request.path), .raw = request};
  std::string package;
  for (const auto& [name, value] : decodeForm(request.body)) {
    if (name == "package") {
      call.hasPackage = true;
      package = value;
    } else {
      call.clear[name] = value;
    }
  }
  if (!call.hasPackage) return call;
  // Base64 has no '{', so this cannot be an encrypted package. The key stays empty, which makes
  // answer() reply in plain text too.
  if (package.starts_with('{')) {  // A device without the cipher.
    call.package = Json::parseOrNull(package);
    return call;
  }
  // Nothing would be left to decrypt; the package stays null and is answered as from an unknown
  // device.
  if (package.size() <= vectorLength) return call;
  call.iv = package.substr(package.size() - vectorLength);
  const std::string cipher = package.substr(0, package.size() - vectorLength);

  std::vector<std::string> keys{defaultMessageKey_};
  // The player's id has to come from the clear fields, as the package is still closed at this
  // point.
  const auto player = data_.players.find(call.clear["player_id"]);
  if (player != data_.players.end()) {
    for (const std::string& device : player->second.devices) {
      // The request does not say which device's key it used, so each of the player's devices
      // yields a candidate, tried after the default key.
      keys.push_back(gameServerAccountKey(device, player->first, call.clear["devicenumber"],
                                          player->second.salt));
    }
  }
  for (const std::string& key : keys) {
    if (auto record = openUnder(cipher, key, call.iv)) {
      call.package = std::move(*record);
      call.key = key;
      break;
    }
  }
  return call;
}

ServedReply GameServerStandIn::answer(const ServedRequest& request) {
  const std::scoped_lock lock(mutex_);
  GameServerCall call = read(request);
  // Recorded before any fault applies, so calls() also lists requests that were refused or cut
  // off.
  calls_.push_back(call);
  if (watcher_) watcher_(call);
  if (call.method.empty()) return {.status = 404};

  using Kind = GameServerFault::Kind;
  const auto fault = faults_.contains(call.method) ? faults_[call.method] : GameServerFault{};
  ServedReply reply{.delay = fault.delay};
  // The kinds that return here never reach the handler and leave data_ unchanged; wrongTypes and
  // late run it and spoil only the reply.
  switch (fault.kind) {
    case Kind::closeWithoutAnswer:
      reply.body = "{\"half\": \"of an answer\"}";
      reply.fault = ServedReply::Fault::cutOff;
      return reply;
    case Kind::httpError: reply.status = fault.status; return reply;
    case Kind::garbage: reply.body = "\x01<html>not what was asked"; return reply;
    case Kind::unknownDevice: reply.body = "Unknown Device"; return reply;
    default: break;
  }
  // A package came, but no key opened it or its plain text did not parse.
  if (call.hasPackage && call.package.isNull()) {
    reply.body = "Unknown Device";
    return reply;
  }

  const auto handler = handlers_.find(call.method);
  // An unknown method still gets a proper record with an error, unlike a path that names no
  // method.
  Json record = handler == handlers_.end() ? Json::object({{"error", "Unknown method"}})
                                           : handler->second(call, data_);
  if (fault.kind == Kind::wrongTypes) record = withWrongTypes(record);
  if (fault.kind == Kind::late) reply.fault = ServedReply::Fault::held;
  std::string text = record.dump();
  // The alteration works on the plain text, before encryption, so the client can still decrypt
  // what it changed.
  if (recordAlteration_) recordAlteration_(request.path, text);
  if (!call.hasPackage || call.key.empty()) {
    reply.body = std::move(text);
    return reply;
  }
  // A new vector for each reply, put in front of the cipher text because the client needs it to
  // decrypt.
  const std::string iv = randomVector();
  reply.body = iv + crypto::base64Encode(crypto::aesEncrypt(text, call.key, iv));
  return reply;
}

}  // namespace vantoro
