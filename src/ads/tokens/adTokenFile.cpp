#include "ads/tokens/adTokenFile.hpp"

#include <cmath>
#include <limits>

#include "platform/json/json.hpp"

namespace vantoro {
namespace {

/// More tokens than this would be no list of ours: four for each of the energy bar's 24 slots.
constexpr int mostTokens = 4 * 24;
constexpr std::int64_t longestRecharge = std::chrono::seconds(std::chrono::days(31)).count();

std::optional<std::int64_t> wholeNumber(const Json& value, std::int64_t low, std::int64_t high) {
  const std::optional<double> number = value.toNumber();
  if (!number || *number != std::floor(*number) || *number < static_cast<double>(low) ||
      *number > static_cast<double>(high))
    return std::nullopt;
  return static_cast<std::int64_t>(*number);
}

/// The slot that the entry names. One that the bar lacks, or that is no whole number, stays in the
/// list as a token that never shows; the latter as slot 0, which the bar never has.
int slotOf(const Json& entry) {
  constexpr std::int64_t most = std::numeric_limits<int>::max();
  const std::optional<std::int64_t> pos = wholeNumber(entry["pos"], -most, most);
  return pos ? static_cast<int>(*pos) : 0;
}

/// The list's entries and their count, for an array or an object keyed "1", "2", ...
std::vector<Json> entriesOf(const Json& document) {
  std::vector<Json> entries;
  for (const Json::NumberedItem& item : document.numberedItems(mostTokens)) {
    if (item.value.isObject()) entries.push_back(item.value);
  }
  return entries;
}

}  // namespace

AdTokenFile readAdTokenFile(const Json& document, EpochTime now) {
  AdTokenFile file;
  constexpr std::int64_t latest = std::numeric_limits<std::int32_t>::max();
  for (const Json& entry : entriesOf(document)) {
    const std::optional<std::int64_t> time = wholeNumber(entry["time"], 0, latest);
    file.entries.push_back(
        {.pos = slotOf(entry), .time = time ? EpochTime(Seconds(*time)) : now - Seconds(1)});
  }
  if (const auto recharge = wholeNumber(document["rechargeTime"], 0, longestRecharge))
    file.rechargeTime = Seconds(*recharge);
  return file;
}

Json writeAdTokenFile(const AdTokenFile& file) {
  Json document = Json::object();
  int number = 0;
  for (const AdTokenEntry& entry : file.entries) {
    document.set(
        std::to_string(++number),
        Json::object({{"pos", entry.pos}, {"time", entry.time.time_since_epoch().count()}}));
  }
  if (number > 0) document.set("rechargeTime", file.rechargeTime.count());
  return document;
}

std::optional<std::vector<int>> readAdTokenPositions(const Json& document) {
  if (!document.isContainer() || document.size() > mostTokens) return std::nullopt;
  std::vector<int> positions;
  for (const Json::NumberedItem& item : document.numberedItems(mostTokens)) {
    if (!item.value.isObject()) return std::nullopt;
    positions.push_back(slotOf(item.value));
  }
  return positions;
}

void mergeAdTokenPositions(AdTokenFile& file, const std::vector<int>& positions, EpochTime now) {
  std::vector<AdTokenEntry>& entries = file.entries;
  if (entries.size() > positions.size()) entries.resize(positions.size());
  for (std::size_t index = 0; index < positions.size(); ++index) {
    if (index < entries.size()) {
      entries[index].pos = positions[index];
    } else {
      entries.push_back({.pos = positions[index], .time = now - Seconds(1)});
    }
  }
}

}  // namespace vantoro
