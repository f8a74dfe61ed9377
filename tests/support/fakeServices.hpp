/*
 * Lets a test stand in for the device and the vendors behind the platform's services. Calls from
 * the game land in public lists and counters, and public fields decide the replies, so a test sets
 * the fields before the call and reads the lists after it. Most callbacks run inside the call that
 * brings them; share results, held analytics starts and plug-in events wait for the test.
 * FakeServices holds one of each and lends them to the platform.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/adverts.hpp"
#include "platform/services/eventAnalytics.hpp"
#include "platform/services/gameNetwork.hpp"
#include "platform/services/links.hpp"
#include "platform/services/nativeAdverts.hpp"
#include "platform/services/notices.hpp"
#include "platform/services/sensors.hpp"
#include "platform/services/services.hpp"
#include "platform/services/sharing.hpp"
#include "platform/services/supportDesk.hpp"
#include "platform/services/webView.hpp"

// Services that record what they are asked, and answer at once as their members say. To play the
// outside world, emit their signals.

namespace vantoro {

// The second argument gives only the starting value: a test may change `available` at any time,
// and the next call sees it.
template <class Service, bool isThereAtFirst = true>
struct Fake : Service {
  bool isAvailable() const override { return available; }

  bool available = isThereAtFirst;
};

struct FakeVibrator : Fake<Vibrator> {
  void vibrate(const std::vector<int>& pattern) override { patterns.push_back(pattern); }

  std::vector<std::vector<int>> patterns;
};

struct FakeLocalNotices : Fake<LocalNotices> {
  // Accepts the notice even when `available` is false.
  bool schedule(const LocalNotice& notice) override {
    scheduled.push_back(notice);
    return true;
  }
  // Empties the record too, so `scheduled` holds what is still pending and not all that was ever
  // asked for.
  void cancelAll() override { scheduled.clear(); }
  std::optional<NoticeEvent> launchNotice() const override { return launchedBy; }
  void registerForRemoteNotices() override {
    // The token arrives before this returns, so a listener must be connected by then. Without a
    // token nothing is emitted, as if the system had not answered.
    if (pushToken) received.emit({NoticeEvent::Type::remoteRegistration, *pushToken});
  }

  std::vector<LocalNotice> scheduled;
  std::optional<NoticeEvent> launchedBy;
  std::optional<std::string> pushToken;
};

struct FakePush : Fake<PushService> {
  void start(const std::string& key, const std::string&) override { appKey = key; }
  // Replaces the tags sent before instead of adding to them: sending "a" and then "b" leaves "b".
  void sendTags(const std::map<std::string, std::string>& sent) override { tags = sent; }
  void clearShownNotices() override { ++clearCount; }

  std::optional<std::string> appKey;
  std::map<std::string, std::string> tags;
  int clearCount = 0;
};

/// Absent at first, as on a desktop. Make it available, and give it a player for a sign-in to work.
struct FakeGameNetwork : Fake<GameNetwork, false> {
  void init(std::function<void(InitResult)> onResult) override {
    ++initCount;
    // An absent network is never ready and reports a failure, whatever `initResult` says. A later
    // init() works `ready` out afresh.
    ready = available && initResult == InitResult::ready;
    onResult(available ? initResult : InitResult::failed);
  }
  bool isReady() const override { return ready; }
  // Succeeds only with both an available network and a player. It leaves `ready` alone, so after
  // signOut() another init() is needed to be ready again.
  void signIn(bool, std::function<void(bool)> onResult) override {
    ++signInCount;
    onResult(available && player);
  }
  void signOut() override { ready = false; }
  // Gives the player, or none, without regard to `available` or `ready`.
  void loadLocalPlayer(std::function<void(std::optional<NetworkPlayer>)> onResult) override {
    onResult(player);
  }
  void unlockAchievement(const std::string& id, bool) override { unlocked.push_back(id); }
  void showAchievements() override { ++showCount; }
  bool openAppStore(const std::string& link) override {
    // A refused link is not recorded, so the list holds just those that opened.
    if (available) storeLinks.push_back(link);
    return available;
  }

  InitResult initResult = InitResult::ready;
  std::optional<NetworkPlayer> player;
  bool ready = false;
  int initCount = 0;
  int signInCount = 0;
  int showCount = 0;
  std::vector<std::string> unlocked;
  std::vector<std::string> storeLinks;
};

/// Stays open until the test calls finish().
struct FakeShareSheet : Fake<ShareSheet> {
  void share(const ShareItems& items, std::function<void(ShareResult)> handler) override {
    shared.push_back(items);
    // A second share takes the place of the first one's handler, while `shared` keeps the items of
    // both.
    onResult = std::move(handler);
  }
  void finish(ShareResult result) const {
    // Calls a copy, so that the handler may start another share, which replaces `onResult`, while
    // it still runs. The handler is not cleared, so a second finish() calls it again. Before the
    // first share this does nothing.
    if (const auto handler = onResult) handler(result);
  }

  std::vector<ShareItems> shared;
  std::function<void(ShareResult)> onResult;
};

struct FakePhotoLibrary : Fake<PhotoLibrary> {
  Permission permission() const override { return storage; }
  void requestPermission(std::function<void(bool)> onResult) override {
    // A refusal leaves the permission as it was, while a grant lasts for the calls to permission()
    // that follow.
    if (grantsPermission) storage = Permission::granted;
    onResult(grantsPermission);
  }
  bool save(const FileRef& picture) override {
    // Depends on `available` alone: the permission is not looked at here.
    if (available) saved.push_back(picture);
    return available;
  }

  Permission storage = Permission::notNeeded;
  bool grantsPermission = true;
  std::vector<FileRef> saved;
};

struct FakeMail : Fake<MailComposer> {
  bool compose(const Mail& mail) override {
    if (available) composed.push_back(mail);
    return available;
  }

  std::vector<Mail> composed;
};

// Built straight on the interface, as it has no absent state: each link is recorded and reported
// as opened.
struct FakeUrlOpener : UrlOpener {
  bool isAvailable() const override { return true; }
  bool launch(const std::string& url) override {
    opened.push_back(url);
    return true;
  }

  std::vector<std::string> opened;
};

struct FakeRatingPopup : Fake<RatingPopup> {
  bool show(const RatingRequest& request) override {
    if (available) shown.push_back(request);
    return available;
  }

  std::vector<RatingRequest> shown;
};

struct FakeWebView : WebView {
  // A view enters the list when made and leaves it when destroyed, so the list holds no dead
  // pointers. It keeps a reference to the list, so the FakeWebViews that opened it must outlive
  // it.
  explicit FakeWebView(std::vector<FakeWebView*>& list) : openViews(list) { list.push_back(this); }
  ~FakeWebView() override { std::erase(openViews, this); }

  /// A web page loads at once, unless the view's server never answers.
  void request(const std::string& url) override {
    requests.push_back(url);
    // Emitted inside the call, after the request is recorded, so a listener already finds it in
    // `requests`. A view that hangs records the request and stays silent.
    if (!hangs) urlRequested.emit({.type = WebViewEvent::Type::loaded, .url = url});
  }
  // Recorded by name, with no event that it has loaded.
  void requestFile(const std::string& name, Directory) override { requests.push_back(name); }
  void stop() override {}
  void setBounds(const Bounds& box) override { bounds = box; }
  void setVisible(bool visible) override { isShown = visible; }
  bool isVisible() const override { return isShown; }

  /// What the page would do: the view's own answer, as the engine would take it.
  NavigationDecision navigate(const std::string& url, NavigationKind kind = NavigationKind::link) {
    // Refuses when the game has set no function to decide.
    return decideNavigation ? decideNavigation(url, kind) : NavigationDecision::refuse;
  }

  std::vector<FakeWebView*>& openViews;
  std::vector<std::string> requests;
  Bounds bounds;
  bool isShown = true;
  bool hangs = false;
};

/// Absent at first, as on a desktop.
struct FakeWebViews : Fake<WebViews, false> {
  std::unique_ptr<WebView> open(const Bounds& bounds, bool) override {
    // Gives null while web views are absent.
    if (!available) return nullptr;
    // The caller owns the view; `views` holds plain pointers that lapse when the caller lets go.
    auto view = std::make_unique<FakeWebView>(views);
    view->bounds = bounds;
    // Copied at opening, so a later change of `pagesHang` leaves open views alone. Set `hangs` on
    // the view itself for that.
    view->hangs = pagesHang;
    return view;
  }

  std::vector<FakeWebView*> views;  ///< Those that are open.
  bool pagesHang = false;           ///< For the views opened from now on.
};

struct FakeAnalytics : Fake<EventAnalytics> {
  struct Event {
    std::string name;
    AnalyticsParams params;
  };

  void start(const std::string& appKey, bool, std::function<void()> onInit) override {
    key = appKey;
    // Kept before it is called, so that a test which set `holdsInit` can call it when it likes. It
    // is called unchecked, so start() needs a real function, and reportInit() is empty until
    // start() has run.
    reportInit = std::move(onInit);
    if (!holdsInit) reportInit();
  }
  void send(const std::string& name, const AnalyticsParams& params) override {
    events.push_back({name, params});
  }
  int count(std::string_view name) const {
    // Compares names alone, so events that differ in their parameters count together.
    return static_cast<int>(std::ranges::count(events, name, &Event::name));
  }

  std::optional<std::string> key;
  std::vector<Event> events;
  bool holdsInit = false;  ///< Until reportInit() is called.
  std::function<void()> reportInit;
};

/// Absent at first, as on a desktop. The unread count is what it tells when asked.
struct FakeSupportDesk : SupportDeskSdk {
  bool load() override {
    // Counts the attempts, those that fail included.
    ++loadCount;
    return available;
  }
  void install(const SupportDeskKeys& given) override { keys = given; }
  void setUserIdentifier(const std::string& id) override { users.push_back(id); }
  void leaveBreadcrumb(const std::string& text) override { breadcrumbs.push_back(text); }
  void registerDeviceToken(const std::string& token) override { tokens.push_back(token); }
  void showFAQs(const SupportMetaData& data) override { faqs.push_back(data); }
  void showConversation(const SupportMetaData& data) override { conversations.push_back(data); }
  void requestNotificationCount(std::function<void(const SupportCountEvent&)> onEvent) override {
    ++countRequests;
    // Passes `unread` on even when it is empty, so a test can play a reply without a count by
    // leaving it unset, or another phase through `countPhase`.
    if (onEvent) onEvent({.phase = countPhase, .count = unread});
  }
  std::optional<double> notificationCount() override {
    // Shares its counter with requestNotificationCount(), so `countRequests` is the sum of both
    // ways of asking.
    ++countRequests;
    return unread;
  }
  void showAlertToRateApp(const std::string& url,
                          std::function<void(RateAlertAnswer)> onAnswer) override {
    rateLinks.push_back(url);
    // Answers at once, as a player who closes the alert would.
    if (onAnswer) onAnswer(RateAlertAnswer::close);
  }

  bool available = false;
  std::optional<double> unread;
  std::string countPhase = "notification";

  int loadCount = 0;
  int countRequests = 0;
  std::optional<SupportDeskKeys> keys;
  std::vector<std::string> users;
  std::vector<std::string> breadcrumbs;
  std::vector<std::string> tokens;
  std::vector<SupportMetaData> faqs;
  std::vector<SupportMetaData> conversations;
  std::vector<std::string> rateLinks;
};

/// A vendor's advert or survey plug-in, absent at first as on a desktop. The test plays the vendor
/// with emit(), which reaches the listener that init() was given.
template <class Service>
struct FakeAdvertPlugin : Fake<Service, false> {
  using Event = typename Service::Event;
  using Listener = typename Service::Listener;

  void emit(const Event& event) const {
    // Calls a copy, so the listener may be replaced while it handles the event. An event before
    // init() is dropped.
    if (const auto heard = listener) heard(event);
  }

  Listener listener;
  int initCount = 0;

protected:
  // The common end of the plug-ins' differing init calls. A second one replaces the listener and
  // raises the count, and `available` is not looked at.
  void start(Listener heard) {
    ++initCount;
    listener = std::move(heard);
  }
};

/// One whose adverts are loaded and shown by kind, or by placement.
template <class Service, class Slot>
struct FakeAdvertSdk : FakeAdvertPlugin<Service> {
  // Just recorded: no event follows until the test emits one, so loading and showing can be played
  // in any order.
  void load(Slot slot) override { loads.push_back(slot); }
  void show(Slot slot) override { shows.push_back(slot); }

  std::vector<Slot> loads;
  std::vector<Slot> shows;
};

struct FakeVideoAdverts : FakeAdvertSdk<VideoAdvertService, VideoAdvertService::Kind> {
  void init(const std::string&, const std::string&, Listener heard) override {
    start(std::move(heard));
  }
};

struct FakeTvAdverts : FakeAdvertSdk<TvAdvertService, TvAdvertService::Placement> {
  void init(const std::string&, bool, Listener heard) override { start(std::move(heard)); }
};

struct FakeSurveys : FakeAdvertPlugin<SurveyService> {
  void init(const std::string&, bool, Listener heard) override { start(std::move(heard)); }
  // Answers from `hasOne`, which show() does not reset; a test that wants the survey used up
  // clears it itself.
  bool hasSurvey() const override { return hasOne; }
  void show() override { ++showCount; }

  bool hasOne = false;
  int showCount = 0;
};

struct FakeZoneVideos : FakeAdvertPlugin<ZoneVideoService> {
  void init(const std::string&, const std::string& zone, const std::string& app,
            Listener heard) override {
    // The zone comes before the app in the call but after it in the list: zone "z" and app "a"
    // give {"a", "z"}.
    ids = {app, zone};
    start(std::move(heard));
  }
  bool hasAdvert() const override { return hasOne; }
  void show() override { ++showCount; }

  std::vector<std::string> ids;  ///< The app's and the zone's.
  bool hasOne = false;
  int showCount = 0;
};

struct FakeInterstitials : FakeAdvertPlugin<InterstitialService> {
  void init(Listener heard) override { start(std::move(heard)); }
  void show() override { ++showCount; }

  int showCount = 0;
};

struct FakeRewardedViews : FakeAdvertPlugin<RewardedViewService> {
  // Takes the place of an init here, so it is what `initCount` counts.
  void listen(Listener heard) override { start(std::move(heard)); }
  void load() override { ++loadCount; }
  void show() override { ++showCount; }

  int loadCount = 0;
  int showCount = 0;
};

/// The native-advert network's plug-in, absent at first as on a desktop. The test plays the
/// network with emit().
struct FakeNativeAdverts : FakeAdvertPlugin<NativeAdvertService> {
  void init(const std::vector<std::string>& ids, Listener heard, bool isTest) override {
    placementIds = ids;
    isTestMode = isTest;
    start(std::move(heard));
  }
  void show(int placement) override { shows.push_back(placement); }
  void refresh(int placement) override { refreshes.push_back(placement); }
  void registerShown(int placement) override { impressions.push_back(placement); }
  // Turned into text so that both kinds of click share one list in their order: click(3) adds "3".
  void click(int placement) override { clicks.push_back(std::to_string(placement)); }
  void click(const std::string& placementId) override { clicks.push_back(placementId); }

  std::vector<std::string> placementIds;
  bool isTestMode = false;
  std::vector<int> shows;
  std::vector<int> refreshes;
  std::vector<int> impressions;
  std::vector<std::string> clicks;  ///< By place on Android, else by id.
};

struct FakeServices {
  /// These fakes as a platform's services. They must outlive it.
  Services asServices();

  FakeVibrator vibrator;
  // Needs nothing but its availability, so the plain template serves.
  Fake<Accelerometer> accelerometer;
  FakeLocalNotices localNotices;
  FakePush push;
  // Three separate objects of one type, so a player or a sign-in on one network does not show on
  // the others.
  FakeGameNetwork gameCenter;
  FakeGameNetwork playGames;
  FakeGameNetwork gameCircle;
  FakeShareSheet shareSheet;
  FakePhotoLibrary photoLibrary;
  FakeMail mail;
  FakeUrlOpener urlOpener;
  FakeRatingPopup ratingPopup;
  FakeWebViews webViews;
  FakeAnalytics analytics;
  FakeSupportDesk supportDesk;
  FakeVideoAdverts videoAdverts;
  FakeTvAdverts tvAdverts;
  FakeSurveys surveys;
  FakeNativeAdverts nativeAdverts;
  FakeZoneVideos zoneVideos;
  FakeInterstitials interstitials;
  FakeRewardedViews rewardedViews;
};

}  // namespace vantoro
