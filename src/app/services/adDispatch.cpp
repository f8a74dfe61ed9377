/*
 * Asks an advert network for the kind of advert held in the request, and turns a failure into a
 * message, a payment of credits or a lifted lock. showAd() records the kind and show() reads it
 * back, so a retry by tryNextAdProvider() needs no argument. Once the rotation for that kind has
 * no further source, failedAdView() closes the attempt and explainFailure() follows with the
 * result of the connectivity check.
 */
#include "app/services/adDispatch.hpp"

#include "ads/ads.hpp"
#include "app/modules/modules.hpp"
#include "app/modules/shellEvents.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/util/debugLog.hpp"
#include "shared/widgets/phraseAlert.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr int creditsPerRewardUnit = 50;
constexpr int consolationCredits = 30;

}  // namespace

AdDispatch::AdDispatch(Modules& game) : game_(game), scope_(game.context.scheduler) {}

void AdDispatch::showAd(AdType kind) {
  game_.ads.request.ask(kind);
  show();
}

void AdDispatch::show() {
  // Which source the rotation would try, for a developer to follow; asked only in debug builds,
  // since the simulator draws one at every question.
  if (game_.context.config.isDebug) {
    const std::optional<AdType> kind = game_.ads.request.adType();
    game_.context.dprnt("showAd", kind ? toText(*kind) : "", rotation().getCurrent());
  }
  if (game_.context.screen.isTV) {
    if (game_.ads.tvAdManager->isSDKCompatible()) game_.ads.tvAdManager->show();
    return;
  }
  // An empty request equals neither of the two kinds below and so gets an interstitial.
  const std::optional<AdType> kind = game_.ads.request.adType();
  const bool isRewarded = kind == AdType::locked || kind == AdType::zorbit;
  game_.ads.fyberManager->show(isRewarded ? AdFormat::video : AdFormat::interstitial);
}

void AdDispatch::tryNextAdProvider() {
  if (rotation().canSetNext()) {
    rotation().setNext();
    show();
  } else {
    failedAdView();
  }
}

void AdDispatch::failedAdView() {
  // rotation() chooses by the request's kind, so the reset comes before fail() is called on that
  // request. The kind that fail() returns travels by value into the callback, which need not read
  // it from the request again.
  rotation().reset();
  game_.shell.setIsShowingAd(false);
  const std::optional<AdType> kind = game_.ads.request.fail();
  game_.context.connectivity.hasInternet(
      scope_, Connectivity::Host::resolver,
      [this, kind](bool isOnline) { explainFailure(kind, isOnline); });
}

AdHandler& AdDispatch::rotation() const {
  const std::optional<AdType> kind = game_.ads.request.adType();
  if (kind == AdType::locked) return *game_.ads.lockAdHandler;
  // Kinds other than locked and question share adHandler, and so does an empty request.
  return kind == AdType::question ? *game_.ads.adTokenAdHandler : *game_.ads.adHandler;
}

// The order of the cases matters: a device without videos is told so even when offline, and only
// after that does a missing connection count. A failed question advert ends without a message.
void AdDispatch::explainFailure(std::optional<AdType> kind, bool isOnline) {
  const Context& context = game_.context;
  if (kind == AdType::question) return;
  const auto tell = [&](std::string_view phrase, std::function<void()> onClosed = {}) {
    showOkAlert(context, scope_, "noAds", context.phrases(phrase), std::move(onClosed));
  };

  // The simulator has no adverts, and pays as if one had been watched.
  const bool pretends = context.config.isSimulator;
  const bool isVideo = kind == AdType::locked || kind == AdType::zorbit;
  if (isVideo && !pretends && !context.screen.isTV && !game_.ads.fyberManager->hasVideos()) {
    // Nothing to do with the connection: this device shows no video adverts at all. Online the
    // consolation stands, as for an advert that could not be found.
    std::function<void()> consolation;
    if (kind == AdType::zorbit && isOnline) {
      consolation = [this] { game_.events.rewardDue.emit(consolationCredits); };
    }
    tell("noVideoAdverts", std::move(consolation));
  } else if (!isOnline) {
    tell("checkInternetTry");
  } else if (kind == AdType::locked && pretends) {
    liftLock();
  } else if (kind == AdType::locked) {
    tell("unableToFindLockAd");
  } else if (pretends) {
    // The reward is read when the half second is over; a reward of 3 pays 50 * 3 = 150 credits.
    scope_.after(500ms, [this] {
      game_.events.rewardDue.emit(creditsPerRewardUnit * game_.ads.rewards.currentAdvertReward());
    });
  } else {
    tell("unableToFindAd", [this] { game_.events.rewardDue.emit(consolationCredits); });
  }
}

void AdDispatch::liftLock() {
  AdvertRequest& request = game_.ads.request;
  // A request that names no seat is looked up as seat 0. Without an entry nothing is changed or
  // saved.
  const auto lock = game_.player.prevT.find(request.adSeatNum().value_or(0));
  if (lock == game_.player.prevT.end()) return;
  lock->second -= 6h;
  request.lockLifted(lock->first);
  game_.player.saveGameData();
}

}  // namespace vantoro
