#include "screens/home/webviewManager.hpp"

#include <algorithm>
#include <cctype>

#include "platform/net/url.hpp"
#include "platform/platform.hpp"
#include "platform/services/links.hpp"
#include "platform/services/services.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/phraseAlert.hpp"
#include "shared/widgets/reloadTabButton.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// The page that comes with the game, in the resources.
constexpr const char* shippedPage = "cachepage.html";
/// The view is narrower than the page's room, and stops short of the bar.
constexpr double sideMargin = 10;
constexpr double bottomMargin = 35;
/// A home page that has not loaded by then is given up, as the game server's requests are: a
/// server that takes the connection and never answers would leave the tab empty for good.
constexpr Milliseconds homePageTimeout = 7000ms;

/// An account or page name that can stand in an address as it is.
bool isPlainName(std::string_view name) {
  return !name.empty() && name.size() < 100 && std::ranges::all_of(name, [](unsigned char letter) {
    return std::isalnum(letter) || letter == '_' || letter == '.';
  });
}

/// The link of that name for the shop: the start-up catalogue's, else the built-in one's.
std::string customTarget(const CatList& catList, std::optional<AppStore> store, int number) {
  if (!store) return {};
  const std::string name = customLinkName(number);
  for (const Catalogue* catalogue : {&catList.startUp(), &catList.builtIn()}) {
    const auto links = catalogue->customURL.find(*store);
    if (links == catalogue->customURL.end()) continue;
    const auto link = links->second.find(name);
    if (link != links->second.end() && !link->second.empty()) return link->second;
  }
  return {};
}

}  // namespace

std::unique_ptr<WebviewManager> WebviewManager::make(Context& context, const HomeSite& site,
                                                     ReloadTabButton& notice, const PageArea& area,
                                                     Actions actions) {
  WebViews& views = *context.platform.services.webViews;
  if (!views.isAvailable()) return nullptr;
  auto view = views.open({}, /*hasBackground=*/false);
  if (!view) return nullptr;
  return std::make_unique<WebviewManager>(context, site, notice, area, std::move(actions),
                                          std::move(view));
}

WebviewManager::WebviewManager(Context& context, const HomeSite& site, ReloadTabButton& notice,
                               const PageArea& area, Actions actions, std::unique_ptr<WebView> view)
    : context_(context),
      site_(site),
      notice_(notice),
      actions_(std::move(actions)),
      view_(std::move(view)),
      area_(area),
      scope_(context.scheduler) {
  view_->setVisible(false);
  view_->decideNavigation = [this](const std::string& url, NavigationKind kind) {
    return decide(url, kind);
  };
  scope_.listen(view_->urlRequested, [this](const WebViewEvent& event) {
    // Only a web page that fails says the network is gone; the shipped page failing again and
    // again must not reload itself for ever, whichever way the view names it.
    const auto address = Url::parse(event.url);
    const bool isWebPage = address && (address->scheme == "http" || address->scheme == "https");
    if (!isWebPage) return;
    if (event.type == WebViewEvent::Type::failed) goneOffline();
    if (event.type == WebViewEvent::Type::loaded) loadTimeout_.cancel();
  });
  // The blind turns it on again once it is down in its new place.
  scope_.listen(context.screen.orientationChanged, [this](Orientation) { hide(); });

  if (!site_.hasHost()) {
    showShippedPage();
  } else {
    loadHomePage([this](bool isLoaded) {
      if (!isLoaded) goneOffline();
    });
  }
}

WebviewManager::~WebviewManager() {
  view_->decideNavigation = nullptr;
  view_->stop();
  if (isShowingNotice_) notice_.hide();
}

void WebviewManager::on() {
  isShown_ = true;
  applyVisibility();
}

void WebviewManager::show() {
  isShown_ = true;
  applyVisibility();
  if (!site_.hasHost()) return;
  if (isOffline_) {
    loadHomePage([](bool) {});
  } else if (usesNotice()) {
    context_.connectivity.hasInternet(scope_, Connectivity::Host::resolver, [this](bool isOnline) {
      if (!isOnline) goneOffline();
    });
  }
}

void WebviewManager::hide() {
  isShown_ = false;
  applyVisibility();
}

void WebviewManager::updateView(const PageArea& area) {
  area_ = area;
  if (isShown_) applyVisibility();
}

void WebviewManager::followBlind() {
  if (!area_.group || area_.group->isRemoved()) return;
  const Bounds& room = area_.bounds;
  const Vec2 topLeft = area_.group->localToContent({room.xMin + sideMargin, room.yMin});
  const Vec2 bottomRight =
      area_.group->localToContent({room.xMax - sideMargin, room.yMax - bottomMargin});
  const Bounds bounds{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  // A page at rest costs nothing: the view hears of its place only when it moves.
  if (bounds == placed_) return;
  placed_ = bounds;
  view_->setBounds(bounds);
}

bool WebviewManager::usesNotice() const {
  return context_.config.isAndroid() || context_.config.isSimulator;
}

void WebviewManager::loadHomePage(std::function<void(bool isLoaded)> onDone) {
  if (!site_.hasHost()) return onDone(false);
  context_.connectivity.hasInternet(
      scope_, Connectivity::Host::resolver, [this, onDone = std::move(onDone)](bool isOnline) {
        if (!isOnline) return onDone(false);
        isOffline_ = false;
        loadTimeout_ = scope_.after(homePageTimeout, [this] {
          view_->stop();
          goneOffline();
        });
        view_->request(homePageUrl(site_, homeQueryOf(context_), context_.config.isDebug));
        applyVisibility();
        onDone(true);
      });
}

void WebviewManager::showShippedPage() {
  view_->requestFile(shippedPage, Directory::resources);
}

void WebviewManager::goneOffline() {
  loadTimeout_.cancel();
  isOffline_ = true;
  if (!usesNotice()) showShippedPage();
  applyVisibility();
}

void WebviewManager::applyVisibility() {
  const bool wantsNotice = isShown_ && isOffline_ && usesNotice();
  view_->setVisible(isShown_ && !wantsNotice);
  if (wantsNotice && !isShowingNotice_ && area_.group && !area_.group->isRemoved()) {
    // The pages share one notice, so it is made afresh in this page's group.
    notice_.create(*area_.group, area_.bounds.center());
    notice_.setCallback(scope_.guard([this] { show(); }));
    isShowingNotice_ = true;
  } else if (!wantsNotice && isShowingNotice_) {
    notice_.hide();
    isShowingNotice_ = false;
  }
  if (view_->isVisible()) followBlind();
}

// ---- What the page asks for ----

NavigationDecision WebviewManager::decide(const std::string& url, NavigationKind kind) {
  const HomeNavigation navigation = classifyHomeAddress(site_, url);
  switch (navigation.kind) {
    case HomeNavigation::Kind::action:
      // After the engine has had its answer: an action may move the blind or open a dialog.
      scope_.after(0ms, [this, link = navigation.link] { perform(link); });
      return NavigationDecision::refuse;
    case HomeNavigation::Kind::ownPage:
      if (kind != NavigationKind::newWindow) return NavigationDecision::allow;
      // The home page has no second window; its own page opens in this one.
      scope_.after(0ms, [this, url] { view_->request(url); });
      return NavigationDecision::refuse;
    case HomeNavigation::Kind::outside: break;
  }
  // A page never sends the player away by itself: only a link followed goes to the browser.
  if (kind != NavigationKind::script) {
    scope_.after(0ms, [this, url] { context_.downloads.openLink(url); });
  }
  return NavigationDecision::refuse;
}

void WebviewManager::whenChecked(std::function<void()> action) {
  loadHomePage([this, action = std::move(action)](bool isLoaded) {
    // Where the notice can stand in for the page, an action offline shows it and does nothing.
    if (!isLoaded && usesNotice()) return goneOffline();
    action();
  });
}

void WebviewManager::perform(const HomeLink& link) {
  const Downloads& downloads = context_.downloads;
  switch (link.action) {
    case HomeAction::socialPage: return whenChecked([this] { openSocialPage(); });
    case HomeAction::shortMessages: return whenChecked([this] { openShortMessages(); });
    case HomeAction::rateApp: return whenChecked([this] { rateApp(); });
    case HomeAction::support:
    case HomeAction::secondSupport:
      return whenChecked([&downloads, url = link.url] { downloads.openLink(url); });
    case HomeAction::settings:
      return whenChecked([this] {
        if (actions_.openSettings) actions_.openSettings();
      });
    case HomeAction::blocker: return whenChecked([] {});
    case HomeAction::custom: openCustomLink(link.customNumber); return;
  }
}

void WebviewManager::openSocialPage() {
  const Edition& unique = context_.unique;
  if (!unique.facebookGroupDeepLink.empty()) {
    // On Android the social network's app opens the group's page inside itself.
    const bool isInApp = context_.config.isAndroid() && !unique.facebookGroupURL.empty();
    context_.downloads.openFirstOf(
        {isInApp ? "fb://facewebmodal/f?href=" + urlEscape(unique.facebookGroupURL)
                 : unique.facebookGroupDeepLink,
         unique.facebookGroupURL});
  } else if (isPlainName(site_.socialPageID)) {
    const std::string& id = site_.socialPageID;
    context_.downloads.openFirstOf({(context_.config.isIOS() ? "fb://profile/" : "fb://page/") + id,
                                    "https://www.facebook.com/" + id});
  }
}

void WebviewManager::openShortMessages() {
  const Edition& unique = context_.unique;
  if (!unique.twitterGroupDeepLink.empty() || !unique.twitterGroupURL.empty()) {
    context_.downloads.openFirstOf({unique.twitterGroupDeepLink, unique.twitterGroupURL});
  } else if (isPlainName(site_.shortMessageAccount)) {
    const std::string& account = site_.shortMessageAccount;
    context_.downloads.openFirstOf(
        {"twitter://user?screen_name=" + account, "https://twitter.com/" + account});
  }
}

void WebviewManager::rateApp() {
  const GameConfig& config = context_.config;
  if (context_.unique.is(EditionKey::talbrisk)) {
    const HomeSite::RatingPages& pages = site_.talbriskRating;
    openOrSayWhyNot(context_, scope_,
                    {config.isIOS()    ? pages.ios
                     : config.isAmazon ? pages.amazon
                                       : pages.google});
    return;
  }
  // A desktop has no store to rate the game in.
  if (!context_.platform.services.ratingPopup->show(
          {.iosAppId = context_.unique.iTunesID,
           .androidStores = {config.isAmazon ? "amazon" : "google"}})) {
    sayLinkCannotOpen(context_, scope_);
  }
}

void WebviewManager::openCustomLink(int number) {
  std::string target = customTarget(context_.catList, context_.config.store(), number);
  if (target.empty()) return;
  whenChecked([this, target = std::move(target)] { openOrSayWhyNot(context_, scope_, {target}); });
}

}  // namespace vantoro
