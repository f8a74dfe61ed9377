/*
 * Plays one vendor's rewarded videos and turns the end of each into either a reward or a call for
 * the next provider. init hands the plug-in a callback; its events pass through onEvent to
 * onEnded, which logs the outcome and then settles it. simAdComplete enters at onEnded, so a
 * simulated video is logged and paid like a real one.
 */
#include "ads/networks/adColonyManager.hpp"

#include "ads/ads.hpp"
#include "ads/networks/advertReward.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/net/analytics.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {
namespace {

const char* text(bool flag) {
  return flag ? "true" : "false";
}

}  // namespace

AdColonyManager::AdColonyManager(const AdNetworkParts& parts)
    : game_(parts),
      sdk_(*parts.context.platform.services.zoneVideos),
      scope_(parts.context.scheduler) {}

void AdColonyManager::init() {
  // A missing plug-in returns before the flag is touched, so a later call may still start it. Once
  // the flag is set, even missing ids are final.
  if (!sdk_.isAvailable() || std::exchange(hasTriedInit_, true)) return;
  const Edition& edition = game_.context.unique;
  if (edition.adcolonyAppID.empty() || edition.adcolonyZoneID.empty()) return;
  isStarted_ = true;
  sdk_.init(game_.context.config.versionNumber, edition.adcolonyZoneID, edition.adcolonyAppID,
            scope_.guard([this](const Event& event) { onEvent(event); }));
}

bool AdColonyManager::hasAdColonyAvailable() const {
  return isUsable() && sdk_.hasAdvert();
}

bool AdColonyManager::show() {
  if (!hasAdColonyAvailable()) return false;
  sdk_.show();
  return true;
}

void AdColonyManager::simAdComplete() {
  onEnded({.shown = true});
}

void AdColonyManager::onEvent(const Event& event) {
  if (!event.isError && event.phase == Event::Phase::ended) onEnded(event);
}

void AdColonyManager::onEnded(const Event& event) {
  game_.context.analytics.logEvent("adColonyComplete", {{"shown", text(event.shown)},
                                                        {"notShown", text(event.notShown)},
                                                        {"skipped", text(event.skipped)},
                                                        {"canceled", text(event.canceled)},
                                                        {"noFill", text(event.noFill)}});
  // Skipped, canceled and unfilled videos differ in the log alone: without shown, each moves the
  // rotation on and pays nothing.
  if (event.shown) {
    payWatchedAdvert(game_, LockRelease::windBack);
  } else {
    game_.ads.events.tryNextAdProvider.emit();
  }
}

}  // namespace vantoro
