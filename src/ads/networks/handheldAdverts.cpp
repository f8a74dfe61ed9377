/*
 * Runs the plug-in's videos and interstitials as a small state machine driven by its events. init
 * starts the plug-in, and the event that belongs to neither format marks it as started and
 * schedules the first video. The first outcome of loading a video, good or bad, then sets the
 * interstitials going. Each format is loaded again after it has been shown, and a failed load is
 * retried on a timer until one succeeds. show uses what is already loaded, and otherwise reports a
 * failed view and starts a load.
 */
#include "ads/networks/handheldAdverts.hpp"

#include "ads/ads.hpp"
#include "ads/networks/adNetworkHost.hpp"
#include "ads/networks/advertReward.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "player/player.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {
namespace {

using Phase = VideoAdvertService::Event::Phase;
using Status = VideoAdvertService::Event::Status;

constexpr Milliseconds firstVideoDelay = 3s;
constexpr Milliseconds firstInterstitialDelay = 6s;
constexpr Milliseconds nextInterstitialDelay = 5s;
constexpr Milliseconds loadRetryInterval = 30s;

VideoAdvertService::Kind sdkKind(AdFormat kind) {
  return kind == AdFormat::video ? VideoAdvertService::Kind::video
                                 : VideoAdvertService::Kind::interstitial;
}

// Nothing is returned for a phase of neither format, which the callers take to be about the
// plug-in's own start: onEvent as success, onError as failure.
std::optional<AdFormat> formatOf(Phase phase) {
  if (phase == Phase::video) return AdFormat::video;
  if (phase == Phase::interstitial) return AdFormat::interstitial;
  return std::nullopt;
}

bool isLoadFailure(Status status) {
  return status == Status::unavailable || status == Status::loadError;
}

}  // namespace

HandheldAdverts::HandheldAdverts(const AdNetworkParts& parts)
    : FyberManager(parts.ads.events),
      game_(parts),
      sdk_(*parts.context.platform.services.videoAdverts),
      scope_(parts.context.scheduler) {}

bool HandheldAdverts::hasSdk() const {
  return game_.context.config.isIOS() && sdk_.isAvailable();
}

void HandheldAdverts::init() {
  const Edition& edition = game_.context.unique;
  if (!hasSdk() || edition.fyberID.empty() || edition.fyberToken.empty() || initialised_ ||
      initialising_)
    return;
  // Blocks a second start while the first is under way. The start event clears it, and so does a
  // start error, after which init may be called again.
  initialising_ = true;
  sdk_.init(edition.fyberID, edition.fyberToken,
            scope_.guard([this](const Event& event) { onEvent(event); }));
}

void HandheldAdverts::load(AdFormat kind) {
  if (hasSdk() && initialised_) sdk_.load(sdkKind(kind));
}

void HandheldAdverts::loadLater(AdFormat kind, Milliseconds delay) {
  scope_.after(delay, [this, kind] { load(kind); });
}

void HandheldAdverts::show(AdFormat kind) {
  if (!hasSdk() || !initialised_) {
    game_.ads.events.failedAdView.emit();
    return;
  }
  if (loaded_[kind]) {
    // Set before the plug-in is asked to show, so that an error it reports from then on finds the
    // flag and has the advert dropped and loaded anew.
    showing_ = true;
    game_.host.skipRecheckOnReturn();
    game_.ads.events.isShowingAd.emit(true);
    sdk_.show(sdkKind(kind));
    return;
  }
  game_.ads.events.isShowingAd.emit(false);
  load(kind);
  game_.ads.events.failedAdView.emit();
}

void HandheldAdverts::onEvent(const Event& event) {
  if (event.isError) {
    onError(event);
    return;
  }
  const std::optional<AdFormat> kind = formatOf(event.phase);
  if (!kind) {
    initialised_ = true;
    initialising_ = false;
    loadLater(AdFormat::video, firstVideoDelay);
    return;
  }

  if (*kind == AdFormat::video) {
    onVideoEvent(event.status);
  } else {
    onInterstitialEvent(event.status);
  }
}

void HandheldAdverts::onVideoEvent(Status status) {
  if (status == Status::loaded) {
    loaded_.video = true;
    videoRetry_.cancel();
    startInterstitials(firstInterstitialDelay);
  } else if (status == Status::completed || status == Status::aborted) {
    // "rewarded" comes before "completed", which is the one that pays.
    showing_ = false;
    // An aborted video takes the same path to the next load but pays nothing. For a seat lock, the
    // lock's entry is erased, not wound back.
    if (status == Status::completed) payWatchedAdvert(game_, LockRelease::remove);
    loaded_.video = false;
    load(AdFormat::video);
    game_.ads.events.isShowingAd.emit(false);
  }
}

void HandheldAdverts::onInterstitialEvent(Status status) {
  if (status == Status::loaded) {
    loaded_.interstitial = true;
    interstitialRetry_.cancel();
  } else if (status == Status::closed || status == Status::aborted) {
    showing_ = false;
    loaded_.interstitial = false;
    game_.ads.events.isShowingAd.emit(false);
    loadLater(AdFormat::interstitial, nextInterstitialDelay);
  }
}

void HandheldAdverts::onError(const Event& event) {
  game_.ads.events.isShowingAd.emit(false);
  const std::optional<AdFormat> kind = formatOf(event.phase);
  if (showing_ && kind) {
    loaded_[*kind] = false;
    load(*kind);
    showing_ = false;
  }
  if (!kind) {
    initialised_ = false;
    initialising_ = false;
    return;
  }
  if (isLoadFailure(event.status)) {
    onLoadError(*kind);
  } else if (event.status == Status::showError) {
    const std::optional<AdType> asked = game_.ads.request.adType();
    const bool pays = asked == AdType::zorbit || asked == AdType::locked;
    // A failed show is passed on only when its format suits the request: a video for energy or a
    // lock, an interstitial for a question. An interstitial that fails while a lock's advert is
    // asked for emits nothing here.
    if (*kind == AdFormat::video ? pays : asked == AdType::question)
      game_.ads.events.failedAdView.emit();
  }
}

void HandheldAdverts::onLoadError(AdFormat kind) {
  loaded_[kind] = false;
  // One retry timer a kind: a new error replaces the one before.
  Task& retry = kind == AdFormat::video ? videoRetry_ : interstitialRetry_;
  retry.cancel();
  // Repeats every 30 seconds until the loaded event of this format cancels it.
  retry = scope_.every(loadRetryInterval, [this, kind] { load(kind); });
  // A video that fails to load must not hold the interstitials back, so they start without the
  // six-second wait.
  if (kind == AdFormat::video) startInterstitials(0ms);
}

void HandheldAdverts::startInterstitials(Milliseconds delay) {
  // The first call decides the delay and later ones do nothing. If the first video fails, an
  // interstitial is loaded at once, and the video that loads on a retry 30 seconds later adds no
  // second start.
  if (std::exchange(interstitialStarted_, true)) return;
  if (delay == 0ms) {
    load(AdFormat::interstitial);
  } else {
    loadLater(AdFormat::interstitial, delay);
  }
}

}  // namespace vantoro
