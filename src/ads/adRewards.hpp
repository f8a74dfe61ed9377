#pragma once

#include <optional>

namespace vantoro {

struct Catalogue;

/// What adverts and surveys pay, in reward units of 50 credits. The catalogue may change them:
/// the one applied last sets the television and AdMob rewards, and the energy pop-up takes the
/// start-up catalogue's rewards for an advert and a survey as it opens.
class AdRewards {
public:
  /// Nothing pays it so far.
  int admobReward() const { return admobReward_; }
  /// A television advert whose network names no amount.
  int tvAdReward() const { return tvAdReward_; }
  int currentAdvertReward() const { return currentAdvertReward_; }
  int currentSurveyReward() const { return currentSurveyReward_; }

  /// A catalogue has been applied.
  void followCatalogue(const Catalogue& catalogue);
  /// The profile has been read: the television reward is the usual one for this run, until a
  /// catalogue is applied.
  void startRun() { tvAdReward_ = usualTvAdReward; }
  /// The energy pop-up offers these, where they are given.
  void offer(std::optional<int> advertReward, std::optional<int> surveyReward);

private:
  static constexpr int usualTvAdReward = 6;

  int admobReward_ = 40;
  int tvAdReward_ = usualTvAdReward;
  int currentAdvertReward_ = 6;
  int currentSurveyReward_ = 10;
};

}  // namespace vantoro
