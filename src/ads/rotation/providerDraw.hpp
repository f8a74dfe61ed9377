#pragma once

#include <string>
#include <vector>

#include "ads/rotation/rotationDocument.hpp"

namespace vantoro {

class Random;

/// Draws the list of advert sources to try, in order. Each list but the last is taken when a fresh
/// number from 0 to 100 is at most its threshold; the last takes what the others leave, and is
/// found by the number of thresholds. A single list is taken whatever the thresholds say. Without
/// an entry, without thresholds, or when the list drawn is not there, it is `fallback`.
std::vector<std::string> drawProviders(const RotationConfig& config,
                                       const std::vector<std::string>& fallback, Random& random);

}  // namespace vantoro
