#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantoro {

class Settings;
struct Catalogue;
struct Device;
struct GameConfig;

/// Who the social log-in and the game-network log-in say the player is, in test mode.
struct TestIdentity {
  std::string socialID;
  std::string socialName;
  std::string networkID;
  std::string networkName;
};

/// The push service's values in test mode, which stand in for a real device's.
struct TestPushValues {
  std::string pushToken;
  std::string pushPlayerID;
  std::string endpoint;
  std::vector<std::string> friendPlayerIDs;
};

/// The native-advert partner's test advert, which test mode asks for whatever the device.
struct TestPartnerValues {
  std::string appToken;
  std::string deviceModel;
  std::string osVersion;
  std::string bundleID;
};

/// Where the game server is and how the client speaks to it, fixed as the game starts (see
/// docs/settings.md). Without the setting `gameServer`, or without a usable `defaultMessageKey`,
/// there is no server: the game stays offline and opens no connection.
///
/// Plain HTTP goes only to this machine, or anywhere when `allowPlainHttp` says so; whatever the
/// catalogue asks for, every other address is HTTPS.
struct ServerSettings {
  std::string apiBase;      ///< Ends in "/"; the methods' names follow it.
  std::string serverRoot;   ///< Ends in "/".
  std::string partnerBase;  ///< The advert partner's promotions; empty without `advertPartner`.
  std::string defaultMessageKey;

  /// The desktop simulator and Windows Phone speak as an Android device, with test values.
  bool isTestMode = false;
  /// Windows Phone sends its package as plain JSON and reads every reply so.
  bool hasCipher = true;
  TestPushValues testPush;
  TestPartnerValues testPartner;
  /// Debug builds in test mode only.
  std::optional<TestIdentity> testIdentity;
  /// Debug builds only: the stored social token that is taken as valid without its expiry.
  std::optional<std::string> markerToken;

  bool hasServer() const { return !apiBase.empty(); }
};

/// `catalogue` is the one loaded at start; one downloaded later counts from the next start.
ServerSettings readServerSettings(const Settings& settings, const GameConfig& config,
                                  const Device& device, const Catalogue& catalogue);

/// 32 lower-case hexadecimal digits, as the game server's keys are.
bool isMessageKey(std::string_view key);

}  // namespace vantoro
