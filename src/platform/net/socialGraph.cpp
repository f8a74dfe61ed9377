/*
 * Builds the base address and form bodies for the graph's log-in by code, and turns its JSON
 * replies into typed values. The functions keep no state and send nothing. Input that cannot be
 * used comes back as an empty string, an empty optional or an unreadable status, so a result has
 * to be tested before it is used.
 */
#include "platform/net/socialGraph.hpp"

#include <algorithm>

#include "platform/device/settings.hpp"
#include "platform/json/json.hpp"
#include "platform/net/url.hpp"

namespace vantoro {
namespace {

/// Letters, digits, dots, dashes and an optional port: nothing that could carry a path.
bool isPlainHost(std::string_view host) {
  if (host.empty() || host.size() > 255) return false;
  return std::ranges::all_of(host, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == ':';
  });
}

// Zero and negative numbers are refused like missing ones, so a DeviceCode that was read has an
// interval that pollCount() can divide by.
std::optional<Seconds> positiveSeconds(const Json& value) {
  const auto seconds = value.toInt64();
  if (!seconds || *seconds <= 0) return {};
  return Seconds(*seconds);
}

}  // namespace

std::string graphBase(const Settings& settings) {
  const std::string host = settings.text("graphHost");
  if (!isPlainHost(host)) return {};
  const auto url = Url::parse("http://" + host);
  if (!url || url->host.empty()) return {};
  return (isLoopbackName(url->host) ? "http://" : "https://") + host;
}

std::string clientAccessToken(std::string_view appID, std::string_view clientToken) {
  if (appID.empty() || clientToken.empty()) return {};
  return std::string(appID) + "|" + std::string(clientToken);
}

std::string deviceCodeForm(std::string_view clientToken) {
  return encodeForm({{"access_token", std::string(clientToken)}, {"scope", "user_friends,email"}});
}

std::string deviceStatusForm(std::string_view clientToken, std::string_view code) {
  return encodeForm({{"access_token", std::string(clientToken)}, {"code", std::string(code)}});
}

// The division is cut to a whole number first: a life of 420 s with an interval of 5 s gives 84 -
// 1 = 83 questions. A life shorter than two intervals gives 0.
int DeviceCode::pollCount() const {
  if (interval <= Seconds{}) return 0;
  return std::max<int>(0, static_cast<int>(expiresIn / interval) - 1);
}

std::optional<DeviceCode> readDeviceCode(std::string_view body) {
  const Json reply = Json::parseOrNull(body);
  DeviceCode code{.code = reply["code"].stringOr(),
                  .userCode = reply["user_code"].stringOr(),
                  .verificationUri = reply["verification_uri"].stringOr()};
  const auto expiresIn = positiveSeconds(reply["expires_in"]);
  const auto interval = positiveSeconds(reply["interval"]);
  if (code.code.empty() || code.userCode.empty() || code.verificationUri.empty() || !expiresIn ||
      !interval) {
    return {};
  }
  code.expiresIn = *expiresIn;
  code.interval = *interval;
  return code;
}

DeviceStatus readDeviceStatus(std::string_view body) {
  const auto reply = Json::parse(body);
  if (!reply || !reply->isObject()) return {};
  // Looked at before the token, so a reply that holds both an error and a token is still pending.
  if (reply->has("error")) return {.kind = DeviceStatus::Kind::pending};
  const std::string token = (*reply)["access_token"].stringOr();
  const auto expiresIn = positiveSeconds((*reply)["expires_in"]);
  if (token.empty() || !expiresIn) return {};
  return {.kind = DeviceStatus::Kind::granted, .granted = {token, *expiresIn}};
}

bool isOAuthError(std::string_view body) {
  const auto reply = Json::parse(body);
  return reply && (*reply)["error"]["type"].stringOr() == "OAuthException";
}

bool isRefusedToken(std::string_view body) {
  return !Json::parse(body) || isOAuthError(body);
}

std::string shownAddress(std::string_view verificationUri) {
  constexpr std::string_view prefix = "https://www.";
  if (verificationUri.starts_with(prefix)) verificationUri.remove_prefix(prefix.size());
  return std::string(verificationUri);
}

}  // namespace vantoro
