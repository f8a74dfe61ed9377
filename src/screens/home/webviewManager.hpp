#pragma once

#include <functional>
#include <memory>
#include <string>

#include "overlay/blind/tabScreen.hpp"
#include "platform/display/scope.hpp"
#include "platform/services/webView.hpp"
#include "screens/home/homeSite.hpp"

namespace vantoro {

class ReloadTabButton;
struct Context;

/// The home page in a web view over the home tab. The page is told of the build in its query, and
/// asks the game for things by linking to the action addresses, which never load: the game opens
/// the social pages, the rating, support, the settings tab or the catalogue's own links instead.
/// Every other page of the home-page host loads, and any other address goes to the system's
/// browser. Offline, or without a home-page host, it shows the page that comes with the game, or
/// on Android and in the simulator the offline notice in its place.
///
/// It starts hidden; the home page shows it while the blind is down. Probes and loads answer in
/// later frames.
class WebviewManager {
public:
  /// What the page's links ask of the rest of the game.
  struct Actions {
    std::function<void()> openSettings;
  };

  /// Null where the platform has no web views.
  static std::unique_ptr<WebviewManager> make(Context& context, const HomeSite& site,
                                              ReloadTabButton& notice, const PageArea& area,
                                              Actions actions);
  WebviewManager(Context& context, const HomeSite& site, ReloadTabButton& notice,
                 const PageArea& area, Actions actions, std::unique_ptr<WebView> view);
  ~WebviewManager();

  /// Shows the page, or the notice in its place, as things stand.
  void on();
  /// The same after trying the live page again when the last try found no network.
  void show();
  void hide();
  /// The page's room, in its group's frame, from now on.
  void updateView(const PageArea& area);
  /// Moves the view with the blind; called every frame while it shows.
  void followBlind();

  bool isVisible() const { return isShown_; }
  bool isOffline() const { return isOffline_; }
  const WebView& view() const { return *view_; }

private:
  void loadHomePage(std::function<void(bool isLoaded)> onDone);
  void showShippedPage();
  void goneOffline();
  void applyVisibility();
  bool usesNotice() const;
  NavigationDecision decide(const std::string& url, NavigationKind kind);
  void whenChecked(std::function<void()> action);
  void perform(const HomeLink& link);
  void openSocialPage();
  void openShortMessages();
  void rateApp();
  void openCustomLink(int number);

  Context& context_;
  const HomeSite& site_;
  ReloadTabButton& notice_;
  Actions actions_;
  std::unique_ptr<WebView> view_;
  PageArea area_;
  Bounds placed_;
  bool isShown_ = false;
  bool isOffline_ = false;
  bool isShowingNotice_ = false;
  Task loadTimeout_;  ///< While the home page is on its way.
  Scope scope_;
};

}  // namespace vantoro
