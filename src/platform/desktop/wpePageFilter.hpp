#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/wpeEngine.hpp"

namespace vantoro {

/// The content rules of one view, which decide what its page may load besides itself: only what
/// comes from the top page's own origin (see pageRules()). The engine compiles rules off the
/// game's thread, so a navigation that the view let through waits until rules that know its
/// origin are in place; until the first rules are, nothing loads at all.
class WpePageFilter {
public:
  WpePageFilter(WpeEngine& engine, WebKitUserContentManager* content);
  /// Refuses the navigations that still wait.
  ~WpePageFilter();
  WpePageFilter(const WpePageFilter&) = delete;
  WpePageFilter& operator=(const WpePageFilter&) = delete;

  /// Lets the navigation go ahead once the page that it brings, of `origin` (none for a shipped
  /// page), may load its own parts. `shownOrigin` is the page shown now, whose parts may still load
  /// until it goes.
  void allowWhenReady(WebKitPolicyDecision* decision, std::optional<std::string> origin,
                      const std::optional<std::string>& shownOrigin);

private:
  struct Compiling;
  struct Waiting {
    GObjectHandle<WebKitPolicyDecision> decision;
    std::optional<std::string> origin;
  };

  bool knows(const std::vector<std::string>& origins,
             const std::optional<std::string>& origin) const;
  void compile(std::vector<std::string> origins);
  static void compiled(GObject* store, GAsyncResult* result, gpointer data);
  void install(WebKitUserContentFilter* filter, std::vector<std::string> origins);

  WpeEngine& engine_;
  WebKitUserContentManager* content_;
  std::string name_;
  int compiles_ = 0;
  std::optional<std::string> installedId_;
  std::vector<std::string> installed_;
  Compiling* compiling_ = nullptr;
  std::vector<Waiting> waiting_;
};

}  // namespace vantoro
