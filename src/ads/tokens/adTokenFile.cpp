#include "ads/tokens/adTokenFile.hpp"

#include <cmath>

#include "platform/json/json.hpp"

namespace vantoro {
namespace {

/// The energy bar's slots, one a question.
constexpr int slots = 24;
/// More tokens than this would be no list of ours.
constexpr int mostTokens = 4 * slots;
constexpr std::int64_t longestRecharge = std::chrono::seconds(std::chrono::days(31)).count();

std::optional<std::int64_t> wholeNumber(const Json& value, std::int64_t low, std::int64_t high) {
  const std::optional<double> number = value.toNumber();
  if (!number || *number != std::floor(*number) || *number < static_cast<double>(low) ||
      *number > static_cast<double>(high))
    return std::nullopt;
  return static_cast<std::int64_t>(*number);
}

std::optional<int> slotOf(const Json& entry) {
  const std::optional<std::int64_t> pos = wholeNumber(entry["pos"], 1, slots);
  return pos ? std::optional(static_cast<int>(*pos)) : std::nullopt;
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
    const std::optional<int> pos = slotOf(entry);
    if (!pos) continue;
    const std::optional<std::int64_t> time = wholeNumber(entry["time"], 0, latest);
    file.entries.push_back(
        {.pos = *pos, .time = time ? EpochTime(Seconds(*time)) : now - Seconds(1)});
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
    const std::optional<int> pos = slotOf(item.value);
    if (!pos) return std::nullopt;
    positions.push_back(*pos);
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
