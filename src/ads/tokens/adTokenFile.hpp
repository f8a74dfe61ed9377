#pragma once

#include <optional>
#include <vector>

#include "ads/adToken.hpp"

namespace vantoro {

class Json;

/// The list of ad tokens as it is saved: the tokens in order, and how long a spent one stays away.
struct AdTokenFile {
  /// When the list does not say.
  static constexpr Seconds defaultRechargeTime = std::chrono::hours(4);

  std::vector<AdTokenEntry> entries;
  Seconds rechargeTime = defaultRechargeTime;
};

/// A list saved or shipped, as an array or keyed "1", "2", ...; numbers may be written as text. An
/// entry without a sound time is free from `now` - 1 s; one without a slot of the bar keeps its
/// place as a token that never shows. A recharge time that is no whole number of seconds up to a
/// month is left out.
AdTokenFile readAdTokenFile(const Json& document, EpochTime now);
Json writeAdTokenFile(const AdTokenFile& file);

/// The slots of a downloaded position list, in order, read as the saved list's are; nothing unless
/// every entry is an object.
std::optional<std::vector<int>> readAdTokenPositions(const Json& document);

/// Gives each token of the list the downloaded slot of its place. More positions add tokens that
/// are free at once; fewer drop the last tokens. Times and the recharge time stay as they were.
void mergeAdTokenPositions(AdTokenFile& file, const std::vector<int>& positions, EpochTime now);

}  // namespace vantoro
