#include "ads/networks/mediaBrix.hpp"

#include "ads/ads.hpp"
#include "platform/alerts/alerts.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "player/player.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {
namespace {

/// Between a reward and the next view.
constexpr Milliseconds rewardInterval = 600s;
constexpr const char* networkTag = "mbx";

}  // namespace

MediaBrix::MediaBrix(const AdNetworkParts& parts)
    : game_(parts),
      sdk_(*parts.context.platform.services.rewardedViews),
      scope_(parts.context.scheduler) {
  // As if the last reward were long enough ago for a view to be shown at once.
  lastReward_ = scope_.now() - rewardInterval - 1s;
  if (hasSdk()) sdk_.listen(scope_.guard([this](const Event& event) { onEvent(event); }));
}

bool MediaBrix::hasSdk() const {
  return game_.context.config.isAndroid() && sdk_.isAvailable();
}

void MediaBrix::loadView() {
  if (hasSdk()) sdk_.load();
}

void MediaBrix::showView(std::optional<int> seat) {
  if (!hasSdk()) return;
  isShowPending_ = false;
  if (!isReady_) {
    loadView();
    if (seat) {
      seat_ = seat;
      isShowPending_ = true;
    }
    return;
  }
  if (seat) seat_ = seat;
  game_.ads.events.isShowingPartnerView.emit();
  game_.player.usedAdNetwork(networkTag);
  sdk_.show();
}

bool MediaBrix::canShowView() const {
  return isReady_ && scope_.now() - lastReward_ >= rewardInterval;
}

void MediaBrix::onEvent(const Event& event) {
  if (event.isError) {
    onError(event);
    return;
  }
  switch (event.type) {
    case Event::Type::adUnavailable:
      isReady_ = false;
      isShowPending_ = false;
      break;
    case Event::Type::adReady:
      isReady_ = true;
      if (isShowPending_ && seat_) showView(seat_);
      isShowPending_ = false;
      break;
    case Event::Type::adClosed:
      isReady_ = false;
      isShowPending_ = false;
      loadView();
      if (cancelCallback) cancelCallback();  // Last: its user may let this go.
      break;
    case Event::Type::adReward: {
      isReady_ = false;
      isShowPending_ = false;
      lastReward_ = scope_.now();
      // A reward for no seat has nothing to unlock. Last: its user may let this go.
      const std::optional<int> seat = std::exchange(seat_, std::nullopt);
      if (seat && unlockCallback) unlockCallback(*seat);
      break;
    }
    default: break;
  }
}

void MediaBrix::onError(const Event& event) {
  if (event.type == Event::Type::loadView) isReady_ = false;
  game_.context.platform.alerts.show(scope_,
                                     {.title = "Error: " + event.name, .message = event.message});
}

}  // namespace vantoro
