/*
 * Vets values read from a downloaded advert list before they are used, answering a bad one with
 * false, nothing or an empty string.
 */
#include "ads/rowChecks.hpp"

#include <algorithm>
#include <cmath>

#include "platform/files/fileNames.hpp"
#include "platform/json/json.hpp"
#include "shared/util/text.hpp"

namespace vantoro {
namespace {

/// Larger than any picture of the game is shown.
constexpr double largestSide = 4096;

}  // namespace

bool isPlainFolder(std::string_view folder) {
  if (folder.empty()) return true;
  if (folder.starts_with('/')) return false;
  // Only one closing slash is dropped: "ads/img/" is checked as "ads" and "img".
  if (folder.ends_with('/')) folder.remove_suffix(1);
  return std::ranges::all_of(split(folder, "/"),
                             [](const std::string& piece) { return isPlainFileName(piece); });
}

std::optional<int> pictureSide(const Json& value) {
  if (!value.isNumber()) return std::nullopt;
  const double side = value.numberOr(0);
  // These tests guard the cast below, which sees only whole numbers from 1 to 4096: 512 passes,
  // 512.5 and 4097 do not.
  if (!std::isfinite(side) || side < 1 || side > largestSide || side != std::floor(side)) {
    return std::nullopt;
  }
  return static_cast<int>(side);
}

std::string textOf(const Json& value) {
  return value.isString() ? value.stringOr() : std::string();
}

}  // namespace vantoro
