#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantoro {

class Json;

/// One shop's entry of a rotation document: lists of advert sources in order of preference, and
/// for each list but the last the threshold, from 0 to 100, below which a draw takes it.
struct ProviderLists {
  std::vector<std::vector<std::string>> providerList;
  std::vector<int> odds;

  friend bool operator==(const ProviderLists&, const ProviderLists&) = default;
};

/// Where a rotation is drawn: the edition's key, the device's country in lower case and the key of
/// the shop.
struct RotationPlace {
  std::string edition;
  std::string country;
  std::string store;
};

/// What a rotation document says for one place.
struct RotationConfig {
  bool hasEdition = false;  ///< The document has a node for the edition.
  /// The entry that the country's node gives or, without one, the "default" node; none means that
  /// the built-in fallback list is drawn.
  std::optional<ProviderLists> entry;

  friend bool operator==(const RotationConfig&, const RotationConfig&) = default;
};

/// Reads a document of edition, country and shop nodes; an array reads as one without this edition.
/// Nothing when it is neither an object nor an array, or when the edition's node has anything of
/// the wrong type, a list longer than a rotation needs, a source key that is not a short plain
/// word, or a threshold that is not a whole number within reason. Other editions' nodes are not
/// looked at.
std::optional<RotationConfig> readRotation(const Json& document, const RotationPlace& place);

}  // namespace vantoro
