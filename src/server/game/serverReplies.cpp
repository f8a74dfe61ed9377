#include "server/game/serverReplies.hpp"

#include "platform/json/json.hpp"

namespace vantoro {
namespace {

/// A text of the reply: absent when the key is, and nothing at all when it holds another kind.
std::optional<std::optional<std::string>> optionalText(const Json& reply, std::string_view key) {
  const Json& value = reply[key];
  if (value.isNull()) return std::optional<std::string>();
  if (value.isString()) return value.toString();
  return {};
}

}  // namespace

std::optional<LatestVersions> readLatestVersions(const Json& reply) {
  const auto version = optionalText(reply, "version");
  const auto catalog = optionalText(reply, "catalog");
  const auto catalogPath = optionalText(reply, "catalogPath");
  // Versions are compared as text, so a number here would be compared wrongly.
  if (!version || !*version || !catalog || !catalogPath) return {};
  return LatestVersions{
      .version = **version, .catalog = *catalog, .catalogPath = catalogPath->value_or("")};
}

}  // namespace vantoro
