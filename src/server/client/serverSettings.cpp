/*
 * Works out once, from the settings, the catalogue, the build and the device, where the server
 * client may send and with which test values. The test values are read first, so they are filled
 * in even when there turns out to be no server. The host and the default message key are checked
 * next, and if either fails the addresses stay empty, which hasServer() reads as offline. Only
 * then are the addresses built, each with a scheme that has been through chooseScheme.
 */
#include "server/client/serverSettings.hpp"

#include <algorithm>
#include <cctype>

#include "platform/device/device.hpp"
#include "platform/device/settings.hpp"
#include "platform/json/json.hpp"
#include "shared/catalogue/catalogue.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/util/plainHttp.hpp"

namespace vantoro {
namespace {

constexpr std::size_t messageKeyLength = 32;

/// A host name or address, with a port if it likes: never a scheme, a path or a user.
bool isHostName(std::string_view host) {
  // The emptiness test has to come first, since front() of an empty view is undefined. The letters
  // are taken as unsigned char because isalnum is undefined for a negative char.
  return !host.empty() && host.size() < 256 && host.front() != '.' && host.front() != '-' &&
         std::ranges::all_of(host, [](unsigned char letter) {
           return std::isalnum(letter) || letter == '.' || letter == '-' || letter == ':';
         });
}

/// Letters, digits, "_", "-" and "/" between names: never "..", a query or an escape.
bool isApiPath(std::string_view path) {
  const bool isSafe = std::ranges::all_of(path, [](unsigned char letter) {
    return std::isalnum(letter) || letter == '_' || letter == '-' || letter == '/';
  });
  // A doubled slash is refused anywhere, but a lone "/" passes, so the caller must still cope with
  // a path that has no name in it.
  return isSafe && !path.empty() && path.find("//") == std::string_view::npos;
}

/// The catalogue may move the server only to a host that the settings name.
std::string chooseHost(const Settings& settings, const Catalogue& catalogue) {
  const std::string host = settings.text("gameServer");
  if (!catalogue.apiDomain || !isHostName(*catalogue.apiDomain)) return host;
  std::vector<std::string> allowed = settings.texts("gameServerDomains");
  allowed.push_back(host);
  // The match is exact, port and case included: with "host" allowed, a catalogue that says
  // "host:8080" changes nothing.
  return std::ranges::find(allowed, *catalogue.apiDomain) == allowed.end() ? host
                                                                           : *catalogue.apiDomain;
}

// Anything but exactly "http" becomes HTTPS, so an unknown or oddly cased protocol in the
// catalogue falls on the encrypted side.
std::string chooseScheme(std::string_view wanted, std::string_view host, const Settings& settings) {
  return wanted == "http" && mayUsePlainHttp(settings, host) ? "http" : "https";
}

std::optional<TestIdentity> readIdentity(const Json& record) {
  // Returning nothing for a value that is no record lets the caller keep the identity it already
  // has.
  if (!record.isObject()) return {};
  return TestIdentity{.socialID = record["socialID"].stringOr(),
                      .socialName = record["socialName"].stringOr(),
                      .networkID = record["networkID"].stringOr(),
                      .networkName = record["networkName"].stringOr()};
}

TestPushValues readPushValues(const Json& record) {
  return {.pushToken = record["pushToken"].stringOr(),
          .pushPlayerID = record["pushPlayerID"].stringOr(),
          .endpoint = record["endpoint"].stringOr(),
          .friendPlayerIDs = record["friendPlayerIDs"].strings()};
}

TestPartnerValues readPartnerValues(const Json& record) {
  return {.appToken = record["appToken"].stringOr(),
          .deviceModel = record["deviceModel"].stringOr(),
          .osVersion = record["osVersion"].stringOr(),
          .bundleID = record["bundleID"].stringOr()};
}

// The order of the early returns decides who gets what: partner values in any test mode, the
// marker token in any debug build, and the push values and identity only where both hold.
void readTestValues(ServerSettings& server, const Settings& settings, const GameConfig& config,
                    const Device& device) {
  server.isTestMode = config.isSimulator || config.isWindowsPhone();
  // This is not the opposite of test mode: the simulator is in test mode too, yet keeps the
  // cipher.
  server.hasCipher = !config.isWindowsPhone();
  if (server.isTestMode) {
    server.testPartner = readPartnerValues(settings.value("serverTestValues")["partner"]);
  }
  if (!config.isDebug) return;
  if (settings.has("markerToken")) server.markerToken = settings.text("markerToken");
  if (!server.isTestMode) return;
  server.testPush = readPushValues(settings.value("serverTestValues"));
  server.testIdentity = readIdentity(settings.value("testIdentity"));
  // One developer's device has a player of its own.
  const Json& developer = settings.value("developerDevice");
  // Without the test for an empty id, a device that has none could match a developer record that
  // has none either.
  if (!device.id.empty() && developer["id"].stringOr() == device.id) {
    if (auto identity = readIdentity(developer["identity"])) server.testIdentity = identity;
  }
}

}  // namespace

bool isMessageKey(std::string_view key) {
  return key.size() == messageKeyLength &&
         key.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

ServerSettings readServerSettings(const Settings& settings, const GameConfig& config,
                                  const Device& device, const Catalogue& catalogue) {
  ServerSettings server;
  readTestValues(server, settings, config, device);
  const std::string host = chooseHost(settings, catalogue);
  server.defaultMessageKey = settings.text("defaultMessageKey");
  if (!isHostName(host) || !isMessageKey(server.defaultMessageKey)) return server;

  const std::string scheme = chooseScheme(catalogue.protocol.value_or("https"), host, settings);
  server.serverRoot = scheme + "://" + host + "/";
  server.apiBase = server.serverRoot + (config.isDebug ? "apiTest/" : "api19/");
  if (catalogue.apiPath && isApiPath(*catalogue.apiPath)) {
    // "/v3/game" becomes "v3/game/", so that it joins the host's slash and a method's name can
    // follow. A path of "/" shrinks to nothing and leaves the build's own path in place.
    std::string path = *catalogue.apiPath;
    while (path.starts_with('/')) path.erase(0, 1);
    if (!path.empty()) {
      if (!path.ends_with('/')) path += '/';
      server.apiBase = chooseScheme("http", host, settings) + "://" + host + "/" + path;
    }
  }

  // Read after the early return above, so without a game server there is no partner address
  // either.
  const std::string partner = settings.text("advertPartner");
  if (isHostName(partner)) {
    server.partnerBase = chooseScheme(catalogue.protocol.value_or("https"), partner, settings) +
                         "://" + partner + "/api/partner/v2/promotions/";
  }
  return server;
}

}  // namespace vantoro
