#pragma once

#include <functional>
#include <string>

#include "platform/services/webView.hpp"

namespace vantoro {

/// Which navigations of a web view go ahead. The page runs an engine that gets no security
/// updates, so it loads only what the game asked for itself and what the view's owner allows,
/// and only over http and https, besides the one shipped page that the game named.
class PagePolicy {
public:
  using Owner = std::function<NavigationDecision(const std::string& url, NavigationKind kind)>;

  /// The game asked for this address; its first navigation goes ahead without asking.
  void expect(std::string url) { expected_ = std::move(url); }
  /// Another address that the view may not load, for request()'s own check.
  static bool isWebAddress(const std::string& url);

  /// For a navigation that is about to happen. Redirects, frames and the rest are the owner's to
  /// decide, and refused without an owner. A new window is asked about but never opens: whatever
  /// the answer, the view refuses it.
  NavigationDecision decide(const std::string& url, NavigationKind kind, bool isRedirect,
                            const Owner& owner);

private:
  std::string expected_;
};

}  // namespace vantoro
