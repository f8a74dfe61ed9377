/*
 * Overwrites a reward only where a new amount is given, so an absent one keeps the amount last set
 * rather than the built-in default.
 */
#include "ads/adRewards.hpp"

#include "shared/catalogue/catalogue.hpp"

namespace vantoro {

void AdRewards::followCatalogue(const Catalogue& catalogue) {
  admobReward_ = catalogue.admobReward.value_or(admobReward_);
  tvAdReward_ = catalogue.tvAdReward.value_or(tvAdReward_);
}

void AdRewards::offer(std::optional<int> advertReward, std::optional<int> surveyReward) {
  currentAdvertReward_ = advertReward.value_or(currentAdvertReward_);
  currentSurveyReward_ = surveyReward.value_or(currentSurveyReward_);
}

}  // namespace vantoro
