/*
 * Runs the television adverts as a small state machine fed by one event callback. init() starts
 * the plug-in, its answer sets off a staggered load of each placement, and show() either plays a
 * loaded placement or leaves requestShow set so that the loaded event plays it later. Which
 * placement is meant is read from game_.ads.request at the time of the call, not handed along. A
 * reward event goes through receive() to grant(), and what cannot be paid yet waits in queue_ for
 * retryQueue().
 */
#include "ads/networks/tvAdverts.hpp"

#include "ads/ads.hpp"
#include "ads/networks/adNetworkHost.hpp"
#include "platform/device/device.hpp"
#include "platform/json/json.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "player/player.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/visibleArea.hpp"

namespace vantoro {
namespace {

using Type = TvAdvertService::Event::Type;

constexpr int oldestCompatibleApiLevel = 21;
// Also the amount paid when a report holds no usable number, so a reward event is not lost to a
// bad text.
constexpr int usualRewardUnits = 6;
constexpr int offerWallUnits = 15;
constexpr Milliseconds stagger = 1s;
constexpr Milliseconds queueRetry = 5s;
constexpr std::array allPlacements{
    TvAdvertService::Placement::outOfEnergy, TvAdvertService::Placement::insufficientCurrency,
    TvAdvertService::Placement::stageFailed, TvAdvertService::Placement::betweenLevels};

/// A part of a unit pays its share, which the cans round down to tens of credits.
std::optional<double> rewardAmount(std::string_view text) {
  const std::optional<double> number = parseNumber(text);
  // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
  if (!number || !(*number >= 1 && *number <= largestRewardUnits)) return std::nullopt;
  return number;
}

}  // namespace

TvAdverts::TvAdverts(const AdNetworkParts& parts)
    : TvAdManager(parts.ads.events),
      game_(parts),
      sdk_(*parts.context.platform.services.tvAdverts),
      scope_(parts.context.scheduler) {}

// An API level above 0 decides alone: 19 is refused, 21 passes if the plug-in is available.
// Without one, just a simulator with a television screen counts.
bool TvAdverts::isSDKCompatible() const {
  const int apiLevel = game_.context.platform.device.androidApiLevel;
  if (apiLevel > 0) return sdk_.isAvailable() && apiLevel >= oldestCompatibleApiLevel;
  return game_.context.config.isSimulator && game_.context.screen.isTV;
}

bool TvAdverts::isReady() const {
  return sdk_.isAvailable() && initialised_;
}

void TvAdverts::init() {
  const std::string& appId = game_.context.unique.colorTVID;
  // A second call while the first is unanswered, or after it succeeded, does nothing. onError()
  // clears both flags, so init() may be called again after a failure.
  if (!sdk_.isAvailable() || appId.empty() || initialised_ || initialising_ || !isSDKCompatible())
    return;
  // Set before the call, so that an answer given during it can still clear the flag.
  initialising_ = true;
  sdk_.init(appId, false, scope_.guard([this](const Event& event) { onEvent(event); }));
}

std::optional<TvAdverts::Placement> TvAdverts::askedPlacement() const {
  const std::optional<AdType> kind = game_.ads.request.adType();
  if (!kind) return std::nullopt;
  switch (*kind) {
    case AdType::zorbit: return Placement::outOfEnergy;
    case AdType::locked: return Placement::stageFailed;
    case AdType::question: return Placement::betweenLevels;
    case AdType::offerwall: return Placement::insufficientCurrency;
  }
  return std::nullopt;
}

// The placement's value is the index into the four slots; at() throws for a value outside 0 to 3.
TvAdverts::PlacementState& TvAdverts::state(Placement placement) {
  return placements_.at(static_cast<std::size_t>(placement));
}

// Leaves the flags alone: loaded becomes true only when the plug-in's event says so.
void TvAdverts::load(std::optional<Placement> placement) {
  if (!isReady()) return;
  if (!placement) placement = askedPlacement();
  if (placement) sdk_.load(*placement);
}

void TvAdverts::show() {
  const std::optional<AdType> kind = game_.ads.request.adType();
  if (isReady()) {
    const std::optional<Placement> placement = askedPlacement();
    if (!placement) return;
    // Must be set before load() below, as the loaded event plays the advert only if it finds this
    // flag.
    state(*placement).requestShow = true;
    if (state(*placement).loaded) {
      game_.ads.events.isShowingAd.emit(true);
      sdk_.show(*placement);
    } else {
      load();
    }
  } else if (game_.context.config.isSimulator) {
    // The simulator has no adverts, and pays as if the kind's placement had been watched.
    if (kind == AdType::zorbit) {
      receive(Placement::outOfEnergy, usualRewardUnits);
    } else if (kind == AdType::locked) {
      receive(Placement::stageFailed, usualRewardUnits);
    } else if (kind == AdType::offerwall) {
      receive(Placement::insufficientCurrency, offerWallUnits);
    } else {
      // A question lands here, and so does a request without a kind, since an empty optional
      // equals none of the kinds above. grant() pays nothing for this placement.
      receive(Placement::betweenLevels, usualRewardUnits);
    }
  } else {
    game_.ads.events.isShowingAd.emit(false);
    game_.ads.events.failedAdView.emit();
  }
}

void TvAdverts::onEvent(const Event& event) {
  if (event.isError) {
    onError(event);
    return;
  }
  if (event.type == Type::init) {
    initialised_ = true;
    initialising_ = false;
    // The loads go out 1, 2, 3 and 4 s after the answer, in the order of allPlacements. Each
    // checks isReady() again when its time comes.
    Milliseconds delay = stagger;
    for (const Placement placement : allPlacements) {
      scope_.after(delay, [this, placement] { load(placement); });
      delay += stagger;
    }
    return;
  }
  if (!event.placement) return;
  const Placement placement = *event.placement;
  switch (event.type) {
    case Type::loaded:
      // Comes before show(), which looks at this flag and would otherwise ask for another load.
      state(placement).loaded = true;
      if (std::exchange(state(placement).requestShow, false)) {
        game_.ads.events.isShowingAd.emit(true);
        show();
      }
      break;
    case Type::reward: receive(placement, rewardUnits(event.message)); break;
    // A loaded advert serves one showing, so the flags are cleared and the next one is fetched
    // straight away.
    case Type::closed:
      game_.ads.events.isShowingAd.emit(false);
      state(placement).requestShow = false;
      state(placement).loaded = false;
      load(placement);
      break;
    default: break;
  }
}

void TvAdverts::onError(const Event& event) {
  game_.ads.events.isShowingAd.emit(false);
  if (event.type == Type::init) {
    initialised_ = false;
    initialising_ = false;
    return;
  }
  if (event.type == Type::show) {
    const std::optional<AdType> kind = game_.ads.request.adType();
    // For the other kinds a failed showing ends with isShowingAd alone.
    if (kind == AdType::zorbit || kind == AdType::locked) game_.ads.events.failedAdView.emit();
    return;
  }
  if (!event.placement) return;
  PlacementState& placement = state(*event.placement);
  // requestShow is kept, so a show that was waiting still goes ahead once the new advert has
  // loaded.
  if (event.type == Type::expired) {
    placement.loaded = false;
    load(event.placement);
  } else if (event.type == Type::loaded) {
    placement.loaded = false;
    if (!placement.requestShow) return;
    // With a show waiting, an advert that is merely late is asked for again; any other error gives
    // up the wish and reports the failure.
    if (event.isNotLoadedYet) {
      load(event.placement);
    } else {
      placement.requestShow = false;
      game_.ads.events.failedAdView.emit();
    }
  }
}

double TvAdverts::rewardUnits(std::string_view reported) const {
  const std::optional<double> units =
      reported.empty() ? rewardAmount(std::to_string(game_.ads.rewards.tvAdReward()))
                       : rewardAmount(reported);
  return units.value_or(usualRewardUnits);
}

void TvAdverts::receive(Placement placement, double amount) {
  const Reward reward{
      .placement = placement,
      .amount = amount,
      .seat = placement == Placement::stageFailed ? game_.ads.request.adSeatNum() : std::nullopt};
  if (grant(reward)) return;
  queue_.push_back(reward);
  // One timer serves the whole queue, so a reward that joins later is tried when the running timer
  // fires.
  if (!retryTimer_.isActive()) retryTimer_ = scope_.after(queueRetry, [this] { retryQueue(); });
}

// True means that the reward is done with, even where nothing was paid, and so must not be queued
// again.
bool TvAdverts::grant(const Reward& reward) {
  if (!game_.host.canTakeReward()) return false;
  switch (reward.placement) {
    case Placement::stageFailed:
      // Without the seat it was watched for there is nothing to lift.
      if (!reward.seat) return true;
      game_.player.prevT.erase(*reward.seat);
      game_.ads.request.lockLifted(*reward.seat);
      game_.player.saveGameData();
      break;
    case Placement::outOfEnergy:
    case Placement::insufficientCurrency:
      game_.host.payCans(static_cast<int>(creditsPerRewardUnit * reward.amount));
      game_.player.saveGameData();
      break;
    case Placement::betweenLevels: break;
  }
  return true;
}

void TvAdverts::retryQueue() {
  std::vector<Reward> waiting = std::exchange(queue_, {});
  // Goes from newest to oldest and puts each failure in front, which keeps the queue oldest first:
  // with A and B both refused, B goes in, then A before it.
  for (auto reward = waiting.rbegin(); reward != waiting.rend(); ++reward) {
    if (!grant(*reward)) queue_.insert(queue_.begin(), *reward);
  }
  if (!queue_.empty()) retryTimer_ = scope_.after(queueRetry, [this] { retryQueue(); });
}

}  // namespace vantoro
