/*
 * Shows one vendor's interstitials and pays when one is closed. Events reach onEvent, which sends
 * a closed advert to onClosed and a missing one to the next provider.
 */
#include "ads/networks/oguryManager.hpp"

#include "ads/ads.hpp"
#include "ads/networks/advertReward.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "shared/net/analytics.hpp"
#include "shared/state/context.hpp"

namespace vantoro {

OguryManager::OguryManager(const AdNetworkParts& parts)
    : game_(parts),
      sdk_(*parts.context.platform.services.interstitials),
      scope_(parts.context.scheduler) {}

void OguryManager::init() {
  if (!sdk_.isAvailable() || isReady_) return;
  sdk_.init(scope_.guard([this](const Event& event) { onEvent(event); }));
  // Ready means that the plug-in has been started, not that an advert is loaded; a lack of one
  // shows up later as adNotFound.
  isReady_ = true;
}

void OguryManager::show() {
  if (sdk_.isAvailable() && isReady_) sdk_.show();
}

void OguryManager::simAdComplete() {
  onClosed();
}

void OguryManager::onEvent(const Event& event) {
  if (event.isError) {
    if (event.phase == Event::Phase::adNotFound) game_.ads.events.tryNextAdProvider.emit();
  } else if (event.phase == Event::Phase::adClosed) {
    onClosed();
  }
}

void OguryManager::onClosed() {
  // With no advert asked for, the log gets an empty kind and the payment below does nothing.
  const std::optional<AdType> kind = game_.ads.request.adType();
  game_.context.analytics.logEvent("oguryComplete",
                                   {{"adType", kind ? std::string(toText(*kind)) : ""}});
  payWatchedAdvert(game_, LockRelease::windBack);
}

}  // namespace vantoro
