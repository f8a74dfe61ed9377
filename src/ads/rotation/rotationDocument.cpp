#include "ads/rotation/rotationDocument.hpp"

#include <algorithm>
#include <cmath>

#include "platform/json/json.hpp"

namespace vantoro {
namespace {

// Far beyond what any rotation needs, so that a hostile document cannot size a table.
constexpr int maxLists = 32;
constexpr int maxSources = 32;
constexpr std::size_t maxKeyLength = 40;
// A threshold of 100 or more always takes its list and a negative one never does, so nothing
// beyond these means more.
constexpr double minOdds = -1000;
constexpr double maxOdds = 1000;

/// An object, or the empty array that some writers give for one.
bool isNode(const Json& value) {
  return value.isObject() || (value.isArray() && value.empty());
}

bool isKeyCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isSourceKey(const Json& value) {
  if (!value.isString()) return false;
  const std::string key = value.stringOr();
  return !key.empty() && key.size() <= maxKeyLength && std::ranges::all_of(key, isKeyCharacter);
}

std::optional<std::vector<std::string>> readSources(const Json& list) {
  if (!list.isArray() || list.size() > maxSources) return std::nullopt;
  std::vector<std::string> sources;
  for (const Json& key : list.items()) {
    if (!isSourceKey(key)) return std::nullopt;
    sources.push_back(key.stringOr());
  }
  return sources;
}

std::optional<int> readThreshold(const Json& value) {
  const auto number = value.isNumber() || value.isString() ? value.toNumber() : std::nullopt;
  if (!number || *number != std::floor(*number) || *number < minOdds || *number > maxOdds) {
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

/// Nothing when malformed; an entry without lists, when it has none.
std::optional<ProviderLists> readEntry(const Json& entry) {
  if (!isNode(entry)) return std::nullopt;
  ProviderLists lists;
  const Json& providerList = entry["providerList"];
  if (!providerList.isNull()) {
    if (!providerList.isArray() || providerList.size() > maxLists) return std::nullopt;
    for (const Json& list : providerList.items()) {
      auto sources = readSources(list);
      if (!sources) return std::nullopt;
      lists.providerList.push_back(std::move(*sources));
    }
  }
  const Json& odds = entry["odds"];
  if (!odds.isNull()) {
    if (!odds.isArray() || odds.size() > maxLists) return std::nullopt;
    for (const Json& value : odds.items()) {
      const auto threshold = readThreshold(value);
      if (!threshold) return std::nullopt;
      lists.odds.push_back(*threshold);
    }
  }
  return lists;
}

/// Every store entry of every country must be sound, whichever of them this device reads.
bool isSoundEdition(const Json& edition) {
  if (!isNode(edition)) return false;
  return std::ranges::all_of(edition.members(), [](const Json::Member& country) {
    return isNode(country.value) &&
           std::ranges::all_of(country.value.members(), [](const Json::Member& store) {
             return readEntry(store.value).has_value();
           });
  });
}

/// The store's entry in a country's node, if it has lists to draw from.
std::optional<ProviderLists> listsOf(const Json& country, const std::string& store) {
  auto entry = readEntry(country[store]);
  if (!entry || !country[store]["providerList"].isArray()) return std::nullopt;
  return entry;
}

}  // namespace

std::optional<RotationConfig> readRotation(const Json& document, const RotationPlace& place) {
  // An array is a document all the same, one with no edition in it.
  if (document.isArray()) return RotationConfig{};
  if (!document.isObject()) return std::nullopt;
  const Json& edition = document[place.edition];
  if (edition.isNull()) return RotationConfig{};
  if (!isSoundEdition(edition)) return std::nullopt;

  RotationConfig config{.hasEdition = true};
  // A country of its own decides alone; "default" is read only for a country without a node.
  const Json& country = edition[place.country];
  config.entry = listsOf(country.isNull() ? edition["default"] : country, place.store);
  return config;
}

}  // namespace vantoro
