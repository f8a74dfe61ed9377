#pragma once

#include <string_view>
#include <vector>

#include "player/tables/creditData.hpp"

namespace vantoro {

/// The most questions' worth of energy that one pair of a link may grant.
inline constexpr int mostLinkQuestions = 100;

/// The energy that a link grants. After its first "&" come keys and values in turn, and each "bqf"
/// grants that many questions. A value that is not a whole number within bounds grants nothing.
std::vector<CreditGrant> grantsOfLink(std::string_view url);

}  // namespace vantoro
