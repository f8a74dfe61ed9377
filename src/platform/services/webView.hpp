#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/geometry.hpp"
#include "platform/core/signal.hpp"
#include "platform/files/directory.hpp"

namespace vantoro {

/// What a page did, after the fact.
struct WebViewEvent {
  enum class Type {
    loaded,  ///< A page finished loading; `url` is its address.
    failed,  ///< A page could not be loaded; `url` is what was asked for.
    other,
  };

  Type type = Type::loaded;
  std::string url;
};

/// How a navigation came about, for the owner to weigh.
enum class NavigationKind {
  link,       ///< The player followed a link or sent a form.
  script,     ///< The page's script went elsewhere, or a redirect.
  newWindow,  ///< The page asked for a window of its own.
};

enum class NavigationDecision { allow, refuse };

/// A web page over the game, like a phone's native view: drawn above the game's own display list
/// and below the system's alerts, taking the touches, the wheel and the keys that fall on it.
/// It closes when it is destroyed.
class WebView {
public:
  virtual ~WebView() = default;

  /// Loads an address that the game chose. Only http and https are loaded.
  virtual void request(const std::string& url) = 0;
  /// Loads a page shipped with the game, from `directory`.
  virtual void requestFile(const std::string& name, Directory directory) = 0;
  virtual void stop() = 0;
  /// In content units. A view may lie partly or wholly off the screen.
  virtual void setBounds(const Bounds& bounds) = 0;
  virtual void setVisible(bool isVisible) = 0;
  virtual bool isVisible() const = 0;

  /// Asked, before it happens, for every navigation that the game did not ask for itself with
  /// request() or requestFile(): links, script navigations, redirects and new windows alike, of
  /// the main page and of its frames. Without an answer every one is refused; a refused new
  /// window opens nothing.
  std::function<NavigationDecision(const std::string& url, NavigationKind kind)> decideNavigation;
  Signal<const WebViewEvent&> urlRequested;
};

class WebViews {
public:
  virtual ~WebViews() = default;

  virtual bool isAvailable() const { return false; }
  /// Null where there are no web views. The view starts visible and empty; `hasBackground` puts a
  /// plain backing behind the page, else what the page leaves transparent shows the game.
  virtual std::unique_ptr<WebView> open(const Bounds& /*bounds*/, bool /*hasBackground*/) {
    return nullptr;
  }
};

}  // namespace vantoro
