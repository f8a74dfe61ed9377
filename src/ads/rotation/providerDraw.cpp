/*
 * Picks one source list from a configuration by a run of random numbers, keeping no state between
 * calls.
 */
#include "ads/rotation/providerDraw.hpp"

#include "platform/core/random.hpp"

namespace vantoro {
namespace {

constexpr int highestDraw = 100;

}  // namespace

std::vector<std::string> drawProviders(const RotationConfig& config,
                                       const std::vector<std::string>& fallback, Random& random) {
  if (!config.entry) return fallback;
  const auto& lists = config.entry->providerList;
  const auto& odds = config.entry->odds;
  if (lists.size() == 1) return lists.front();
  if (lists.empty() || odds.empty()) return fallback;

  std::size_t taken = odds.size() - 1;
  // The last threshold is never compared. With 30, 30 and 100, a second number is drawn only after
  // a first above 30.
  for (std::size_t index = 0; index + 1 < odds.size(); ++index) {
    if (random.between(0, highestDraw) <= odds[index]) {
      taken = index;
      break;
    }
  }
  return taken < lists.size() ? lists[taken] : fallback;
}

}  // namespace vantoro
