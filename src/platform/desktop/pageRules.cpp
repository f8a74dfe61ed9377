/*
 * Builds the content rules that confine a page to its own origin. pageOrigin() reduces an address
 * to a normal form or rejects it, and pageRules() expects origins in that form, as it cuts and
 * escapes them without checking again.
 */
#include "platform/desktop/pageRules.hpp"

#include <algorithm>

#include "platform/core/ascii.hpp"
#include "platform/json/json.hpp"
#include "platform/net/url.hpp"

namespace vantoro {
namespace {

// Expects lower case, which pageOrigin() sees to. The characters let through here are also what
// startOf() relies on when it escapes only dots and brackets.
bool isPlainHost(std::string_view host) {
  const auto isNameByte = [](char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-' ||
           byte == '.';
  };
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    const std::string_view inside = host.substr(1, host.size() - 2);
    return std::ranges::all_of(inside, [](char byte) {
      return (byte >= 'a' && byte <= 'f') || (byte >= '0' && byte <= '9') || byte == ':' ||
             byte == '.';
    });
  }
  // all_of() is true for an empty range, so an empty host is turned away separately.
  return !host.empty() && std::ranges::all_of(host, isNameByte);
}

/// The start of every address under `origin`, for the engine's patterns, which treat "." and
/// brackets as patterns of their own.
std::string startOf(std::string_view origin) {
  // A host a.b becomes a\.b, so that the dot matches only a dot. The closing slash ends the host
  // and port: without it, a.b would also match a.bc.
  std::string pattern = "^";
  for (const char byte : origin) {
    if (byte == '.' || byte == '[' || byte == ']') pattern += '\\';
    pattern += byte;
  }
  return pattern + "/";
}

Json rule(Json trigger, const char* action) {
  return Json::object(
      {{"trigger", std::move(trigger)}, {"action", Json::object({{"type", action}})}});
}

}  // namespace

std::optional<std::string> pageOrigin(std::string_view url) {
  const auto parts = Url::parse(url);
  if (!parts || (parts->scheme != "http" && parts->scheme != "https")) return {};
  const std::string host = asciiLower(parts->host);
  if (!isPlainHost(host)) return {};
  const int ownPort = parts->scheme == "http" ? 80 : 443;
  std::string origin = parts->scheme + "://" + host;
  // A port of 80 on http is dropped and 8080 is kept, so that one origin has one spelling.
  if (parts->port && *parts->port != ownPort) origin += ":" + std::to_string(*parts->port);
  return origin;
}

std::string pageRules(const std::vector<std::string>& origins) {
  // The order matters: the first rule blocks everything, and each later one lifts that block for
  // what it matches.
  Json rules = Json::array({
      rule(Json::object({{"url-filter", ".*"}}), "block"),
      rule(Json::object({{"url-filter", ".*"},
                         {"resource-type", Json::array({"document"})},
                         {"load-context", Json::array({"top-frame"})}}),
           "ignore-previous-rules"),
      rule(Json::object({{"url-filter", "^data:"}, {"resource-type", Json::array({"image"})}}),
           "ignore-previous-rules"),
  });
  for (const std::string& origin : origins) {
    const std::string top = startOf(origin);
    // A web socket to the page's own server: "ws" for "http", "wss" for "https".
    const std::string socket = startOf("ws" + origin.substr(std::string_view("http").size()));
    for (const std::string& start : {top, socket}) {
      // Tied to the top page's origin, so that with several origins listed one of them cannot load
      // from another.
      rules.append(rule(Json::object({{"url-filter", start}, {"if-top-url", Json::array({top})}}),
                        "ignore-previous-rules"));
    }
  }
  return rules.dump();
}

}  // namespace vantoro
