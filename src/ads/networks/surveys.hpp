#pragma once

#include "ads/adNetworks.hpp"
#include "ads/networks/adNetworkHost.hpp"
#include "platform/display/scope.hpp"
#include "platform/services/adverts.hpp"

namespace vantoro {

/// Paid surveys through the vendor's plug-in. A finished survey pays energy as reward cans, and so
/// does one that the player turned out not to be eligible for; neither is saved here, since the
/// cans save what they pay.
class Surveys final : public PollfishManager {
public:
  explicit Surveys(const AdNetworkParts& parts);

  void init() override;
  bool isLive() const override { return sdk_.isAvailable(); }
  bool hasSurveyAvailable() const override { return isLive() && sdk_.hasSurvey(); }
  /// Without a survey to show, tells the player so.
  void show() override;
  void hide() override;
  void simSurveyComplete() override;

private:
  using Event = SurveyService::Event;

  void onEvent(const Event& event);
  void payReward();

  AdNetworkParts game_;
  SurveyService& sdk_;
  Scope scope_;
};

}  // namespace vantoro
