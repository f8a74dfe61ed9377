#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/time.hpp"

namespace vantoro {

class Settings;

/// Where the social network's graph answers: "https://host", or "http://host" on this machine.
/// Empty when the setting `graphHost` is absent or is not a plain host name with an optional port,
/// and then nothing may be sent.
std::string graphBase(const Settings& settings);

/// The application's own token for the two requests of a log-in by code: the social application id
/// and its client token, joined by a bar. Empty unless both settings are there.
std::string clientAccessToken(std::string_view appID, std::string_view clientToken);

/// The form of the request for a log-in code.
std::string deviceCodeForm(std::string_view clientToken);
/// The form of one question whether the code has been entered.
std::string deviceStatusForm(std::string_view clientToken, std::string_view code);

inline constexpr std::string_view deviceCodePath = "/v2.6/device/login";
inline constexpr std::string_view deviceStatusPath = "/v2.6/device/login_status";

/// A code for logging in on another device.
struct DeviceCode {
  std::string code;  ///< Kept for asking; never shown.
  std::string userCode;
  std::string verificationUri;
  Seconds expiresIn{};
  Seconds interval{};

  /// How many times the code is asked about before it expires: one fewer than fit in its life, so
  /// that the last question is asked before the code has gone.
  int pollCount() const;
};

/// Nothing unless the reply holds a code, a user code, an address and a positive life and interval.
std::optional<DeviceCode> readDeviceCode(std::string_view body);

/// A session token with its life.
struct SocialToken {
  std::string token;
  Seconds expiresIn{};
};

/// The answer to whether a code has been entered.
struct DeviceStatus {
  enum class Kind { unreadable, pending, granted };

  Kind kind = Kind::unreadable;
  SocialToken granted;  ///< When granted.
};

DeviceStatus readDeviceStatus(std::string_view body);

/// A reply of the graph that says that the token is bad or has expired.
bool isOAuthError(std::string_view body);
/// The same, or a reply that does not decode.
bool isRefusedToken(std::string_view body);

/// The address without the "https://www." in front that nobody needs to type.
std::string shownAddress(std::string_view verificationUri);

}  // namespace vantoro
