/*
 * Keeps undelivered hits in the order in which they were added, and turns them to and from JSON. A
 * hit enters through `read` or `add`, is marked by `takeForResend`, and then either leaves through
 * `delivered` or has its mark cleared by `failedAgain`. Ids link these steps, because positions
 * shift whenever a hit is erased.
 */
#include "ads/analytics/hitCache.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "platform/core/clock.hpp"
#include "platform/json/json.hpp"

namespace vantoro {
namespace {

/// Every field that the client writes; a saved hit with any other is not ours.
constexpr std::array<std::string_view, 21> hitFieldNames{
    "v",  "tid", "cid", "aid", "uid", "t",   "ec", "ea",  "sr",  "ul", "an",
    "av", "el",  "ev",  "cd",  "sc",  "exd", "sn", "cd1", "cd2", "cd3"};
constexpr std::string_view cachetimeKey = "cachetime";
/// The cache buster of the hit's last attempt, which a file may hold; each send draws its own.
constexpr std::string_view cacheBusterKey = "z";
/// Longer than any field that the client writes.
constexpr std::size_t maxFieldLength = 2048;

// One bad field rejects the whole hit, so that a partial one is not resent. Numbers become text,
// and a saved cache buster is skipped rather than refused.
std::optional<CachedHit> readHit(const Json& entry) {
  if (!entry.isObject()) return std::nullopt;
  const auto seconds = entry[cachetimeKey].toInt64();
  if (!seconds) return std::nullopt;
  CachedHit hit{.cachetime = fromEpochSeconds(*seconds)};
  for (const auto& [name, value] : entry.members()) {
    if (name == cachetimeKey || name == cacheBusterKey) continue;
    const auto text = value.isString() || value.isNumber() ? value.toString() : std::nullopt;
    if (!text || text->size() > maxFieldLength ||
        std::ranges::find(hitFieldNames, name) == hitFieldNames.end()) {
      return std::nullopt;
    }
    hit.fields.emplace_back(name, *text);
  }
  return hit;
}

}  // namespace

void HitCache::read(const Json& document, EpochTime now) {
  hits_.clear();
  for (const Json& entry : document.items()) {
    std::optional<CachedHit> hit = readHit(entry);
    // A hit exactly 48 hours old stays; one a second older goes.
    if (!hit || hit->cachetime < now - maxAge) continue;
    // Numbering carries on even after a second `read`, so a late answer for a replaced hit cannot
    // match a new one.
    hit->id = ++lastId_;
    hits_.push_back(std::move(*hit));
  }
  // Drops from the front, where the oldest are: of 1003 hits read, the first 2 go.
  if (hits_.size() > capacity) hits_.erase(hits_.begin(), hits_.end() - capacity);
}

Json HitCache::document() const {
  Json document = Json::array();
  for (const CachedHit& hit : hits_) {
    std::vector<Json::Member> members;
    members.reserve(hit.fields.size() + 1);
    for (const auto& [name, value] : hit.fields) members.push_back({name, value});
    members.push_back({std::string(cachetimeKey), toEpochSeconds(hit.cachetime)});
    document.append(Json::objectOf(std::move(members)));
  }
  return document;
}

void HitCache::add(FormFields fields, EpochTime failedAt) {
  // The dropped hit may be in flight; its answer then finds no such id and changes nothing.
  if (hits_.size() >= capacity) hits_.erase(hits_.begin());
  hits_.push_back({.id = ++lastId_, .fields = std::move(fields), .cachetime = failedAt});
}

std::vector<std::uint64_t> HitCache::takeForResend(int maxInFlight) {
  // Counts hits still out from an earlier call: with a limit of 2 and one in flight, only one more
  // is taken.
  auto inFlight = std::ranges::count_if(hits_, &CachedHit::isInFlight);
  std::vector<std::uint64_t> taken;
  for (CachedHit& hit : hits_) {
    if (inFlight >= maxInFlight) break;
    if (hit.isInFlight) continue;
    hit.isInFlight = true;
    ++inFlight;
    taken.push_back(hit.id);
  }
  return taken;
}

// The pointer leads into the vector, so use it before a hit is added or erased.
const CachedHit* HitCache::find(std::uint64_t id) const {
  const auto hit = std::ranges::find(hits_, id, &CachedHit::id);
  return hit == hits_.end() ? nullptr : &*hit;
}

void HitCache::delivered(std::uint64_t id) {
  std::erase_if(hits_, [id](const CachedHit& hit) { return hit.id == id; });
}

void HitCache::failedAgain(std::uint64_t id) {
  const auto hit = std::ranges::find(hits_, id, &CachedHit::id);
  if (hit != hits_.end()) hit->isInFlight = false;
}

}  // namespace vantoro
