/*
 * Drives the support desk SDK through two forms, one for iOS and one for the rest, which differ in
 * when they start and how they learn the unread count. A call to init() passes the start checks
 * once, installs the SDK and sets a timer that marks the desk ready. Until then a user id, a push
 * token and breadcrumbs wait in the pending fields, while requests to show something are dropped.
 * Timers and SDK callbacks go through the shared scope.
 */
#include "ads/support/supportDeskGlue.hpp"

#include <cmath>

#include "platform/device/settings.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "player/player.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/net/storePage.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {
namespace {

/// More than any badge shows; a larger count is the SDK's mistake.
constexpr double mostUnread = 9999;
/// What the desk's own rating alert leaves as the seats for the next prompt. The player counts as
/// asked all the same, so the game's own prompt does not come again.
constexpr int nextRateMeAfterDeskAlert = 1000;

SupportDeskKeys keysOf(const Context& context) {
  return {.apiKey = context.unique.helpshiftKey,
          .domain = context.platform.settings.text("helpshiftDomain"),
          .appId = context.unique.helpshiftID};
}

}  // namespace

SupportDeskGlue::SupportDeskGlue(const Context& context, Player& player)
    : context_(context),
      player_(player),
      sdk_(*context.platform.services.supportDesk),
      scope_(context.scheduler) {}

// Loading is tried again at each call until it succeeds, so an init() that failed for want of the
// SDK or a key can be repeated. The exchange comes last in the chain, so isStarting_ is set only
// when everything else holds; from then on every call gives false.
bool SupportDeskGlue::mayStart() {
  if (!context_.config.isSimulator && !isLoaded_) isLoaded_ = sdk_.load();
  const SupportDeskKeys keys = keysOf(context_);
  const bool hasKeys = !keys.apiKey.empty() && !keys.domain.empty() && !keys.appId.empty();
  // A second init() while the first is under way would start the SDK twice.
  return isLoaded_ && hasKeys && !isReady_ && !std::exchange(isStarting_, true);
}

void SupportDeskGlue::startSdk() {
  sdk_.install(keysOf(context_));
}

// The flag must be set first: the calls below test it and would otherwise put their values
// straight back among the pending ones. Each pending field is emptied before its value is handed
// on, so a value that is kept again, as a token is off Android, is not wiped afterwards.
void SupportDeskGlue::becomeReady() {
  isReady_ = true;
  if (auto user = std::exchange(pendingUser_, std::nullopt)) setUser(*user);
  if (auto token = std::exchange(pendingToken_, std::nullopt)) registerToken(*token);
  std::deque<std::string> breadcrumbs = std::exchange(pendingBreadcrumbs_, {});
  for (auto text = breadcrumbs.rbegin(); text != breadcrumbs.rend(); ++text) breadcrumb(*text);
}

// A missing, negative, fractional or too large count emits nothing, so listeners keep the last
// good one; 0 does pass and can clear a badge.
void SupportDeskGlue::passCount(std::optional<double> count) {
  if (!count || !std::isfinite(*count) || *count < 0 || *count > mostUnread ||
      *count != std::floor(*count)) {
    return;
  }
  unreadCount.emit(static_cast<int>(*count));
}

// Built afresh for each screen shown, so a purchase made during the session changes the user type
// at the next opening.
SupportMetaData SupportDeskGlue::metaData() const {
  const bool isPaid = player_.energy.state().purchaseMade;
  SupportMetaData data{.userType = isPaid ? "Paid" : "NonPaid"};
  if (context_.config.isAndroid()) {
    data.metaDataKey = "HSCUSTOMMEDATAKEY";
    data.tagsKey = "HSTAGSKEY";
    data.hasTagsInside = true;
    data.tags = {"Platform", context_.config.isAmazon ? "Amazon" : "Android"};
  } else {
    data.metaDataKey = "HSCustomMetaDataKey";
    data.tagsKey = "HSTagsKey";
    data.tags = {"Platform", "iOS"};
  }
  return data;
}

void SupportDeskGlue::showFAQs() {
  if (isReady_) sdk_.showFAQs(metaData());
}

void SupportDeskGlue::showConversation() {
  if (isReady_) sdk_.showConversation(metaData());
}

void HelpshiftManagerOrig::init() {
  if (!context_.config.canUseHelpshift || !mayStart()) return;
  scope_.after(supportDeskStartDelay, [this] {
    // This timer is set when the first one fires, so the desk is ready 3 s after init(). Polling
    // on Android also counts from here, with its first request 11 s after init(), when the desk is
    // ready.
    scope_.after(supportDeskReadyDelay, [this] { becomeReady(); });
    startSdk();
    if (context_.config.isAndroid()) {
      scope_.every(supportDeskPollInterval, [this] { getNotificationCount(); });
    }
  });
}

// Before the desk is ready only the latest id is kept; a second call replaces the first.
void HelpshiftManagerOrig::setUser(std::string_view userId) {
  if (!context_.config.canUseHelpshift) return;
  if (isReady()) {
    sdk_.setUserIdentifier(std::string(userId));
  } else {
    pendingUser_ = std::string(userId);
  }
}

void HelpshiftManagerOrig::breadcrumb(std::string_view text) {
  if (!context_.config.canUseHelpshift) return;
  if (isReady()) return sdk_.leaveBreadcrumb(std::string(text));
  pendingBreadcrumbs_.emplace_back(text);
  // With 100 kept, the next one pushes out the oldest.
  if (pendingBreadcrumbs_.size() > keptBreadcrumbs) pendingBreadcrumbs_.pop_front();
}

void HelpshiftManagerOrig::registerToken(std::string_view token) {
  if (!context_.config.canUseHelpshift) return;
  // Off Android the token stays in pendingToken_ even when the desk is ready.
  if (isReady() && context_.config.isAndroid()) {
    sdk_.registerDeviceToken(std::string(token));
  } else {
    pendingToken_ = std::string(token);
  }
}

void HelpshiftManagerOrig::getNotificationCount() {
  if (!isReady()) return;
  if (!context_.config.isAndroid()) return sdk_.requestNotificationCount(nullptr);
  // The SDK answers through a callback, and events of any other phase are ignored.
  sdk_.requestNotificationCount(scope_.guard([this](const SupportCountEvent& event) {
    if (event.phase == "notification") passCount(event.count);
  }));
}

void HelpshiftManagerOrig::showRateAlert() {
  if (!isReady()) return;
  const Edition& unique = context_.unique;
  const std::string link =
      context_.config.isAndroid()
          ? googlePlayPage(packageName(unique.bundleID))
          : context_.platform.settings.text("iOSDeepLinkPrefix", "itms-apps://app/id") +
                appNumber(unique.iTunesID);
  sdk_.showAlertToRateApp(link, scope_.guard([this](RateAlertAnswer) {
    player_.refuseRating(nextRateMeAfterDeskAlert);
  }));
}

void HelpshiftManagerIos::init() {
  if (!context_.config.canUseHelpshift || !mayStart()) return;
  startSdk();
  scope_.after(supportDeskReadyDelay, [this] { becomeReady(); });
  // The count is read directly here, with no callback. The first reading comes 10 s after init(),
  // well past the 2 s at which the desk becomes ready.
  scope_.every(supportDeskPollInterval, [this] { passCount(sdk_.notificationCount()); });
}

void HelpshiftManagerIos::registerToken(std::string_view token) {
  // This desk takes no push token: it is kept, and never handed on.
  if (context_.config.canUseHelpshift) pendingToken_ = std::string(token);
}

std::unique_ptr<SupportDesk> makeSupportDesk(const Context& context, Player& player) {
  if (context.config.isIOS()) return std::make_unique<HelpshiftManagerIos>(context, player);
  return std::make_unique<HelpshiftManagerOrig>(context, player);
}

}  // namespace vantoro
