/*
 * Offers paid surveys and pays for their outcome through the host's reward cans. init gives the
 * plug-in a callback, and onEvent logs a completed or ineligible survey before both meet in
 * payReward. simSurveyComplete feeds a made-up event into the same path, so it logs and pays as
 * well.
 */
#include "ads/networks/surveys.hpp"

#include <fmt/format.h>

#include "ads/ads.hpp"
#include "ads/networks/adNetworkHost.hpp"
#include "platform/alerts/alerts.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/net/analytics.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {
namespace {

constexpr int simulatedPriceCents = 30;
/// A price beyond this is no survey's, and is reported as none.
constexpr int dearestPriceCents = 100'000;

std::string dollars(std::optional<int> cents) {
  // Prices from 0 to 100,000 cents inclusive are kept; a missing, negative or larger one is logged
  // as "0". The simulated 30 cents become "0.3".
  if (!cents || *cents < 0 || *cents > dearestPriceCents) return "0";
  return fmt::format("{}", *cents / 100.0);
}

}  // namespace

Surveys::Surveys(const AdNetworkParts& parts)
    : game_(parts),
      sdk_(*parts.context.platform.services.surveys),
      scope_(parts.context.scheduler) {}

void Surveys::init() {
  const std::string& appId = game_.context.unique.pollfishID;
  // Again at every entry into the venue, which is when the venue asks.
  if (!sdk_.isAvailable() || appId.empty()) return;
  sdk_.init(appId, game_.context.config.isDebug,
            scope_.guard([this](const Event& event) { onEvent(event); }));
}

void Surveys::show() {
  if (hasSurveyAvailable()) {
    sdk_.show();
    return;
  }
  game_.context.platform.alerts.show(scope_, {.title = "Survey", .message = "No survey available"});
}

void Surveys::hide() {
  if (isLive()) sdk_.hide();
}

void Surveys::simSurveyComplete() {
  onEvent({.type = Event::Type::surveyComplete, .priceCents = simulatedPriceCents});
}

void Surveys::onEvent(const Event& event) {
  switch (event.type) {
    // Returns instead of breaking, since whatever leaves the switch is paid below.
    case Event::Type::error: return;
    case Event::Type::surveyComplete:
      game_.context.analytics.logEvent("pollfishComplete",
                                       {{"value", dollars(event.priceCents)},
                                        {"playfulSurvey", event.isPlayful ? "true" : "false"}});
      break;
    case Event::Type::userNotEligible:
      game_.context.analytics.logEvent("pollfishNotEligible", {{"value", "0"}});
      break;
  }
  payReward();
}

void Surveys::payReward() {
  // The payout follows the current survey reward, not the price in the event: a reward of 2 units
  // pays 100 credits, whatever the survey was worth.
  game_.host.payCans(creditsPerRewardUnit * game_.ads.rewards.currentSurveyReward());
}

}  // namespace vantoro
