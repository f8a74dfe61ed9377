#pragma once

#include <wpe/webkit.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/cHandle.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

/// Drops a reference to a GLib object.
template <class T>
using GObjectHandle = CHandle<T, g_object_unref>;

/// The browser engine's context with its two processes, a network process and a web process,
/// shared by the views open at one time; both processes end with it. It runs the engine's events
/// from the game's frames and never waits for them, and keeps nothing on disk: cookies, caches
/// and storage live in memory alone, and the views' compiled content rules in a folder of the
/// system's temporary files that goes with the engine.
class WpeEngine {
public:
  /// Whether the engine's library and its off-screen back end could be started in this process.
  static bool canStart();

  explicit WpeEngine(Scheduler& scheduler);
  ~WpeEngine();
  WpeEngine(const WpeEngine&) = delete;
  WpeEngine& operator=(const WpeEngine&) = delete;

  WebKitWebContext* context() const { return context_.get(); }
  /// Settings for a page that may not touch the game's files nor reach into the game.
  GObjectHandle<WebKitSettings> makeSettings() const;
  /// Where the views' content rules are compiled; null where no folder could be made for it, and
  /// then the views load nothing.
  WebKitUserContentFilterStore* filterStore() const { return filters_.get(); }
  /// A name for one view's rules, which no other view of this engine has.
  std::string nextFilterName() { return "view" + std::to_string(++views_); }

  /// A view that is open, for a new one to share its web process; null when none is. The views say
  /// when they open and close.
  WebKitWebView* openView() const { return open_.empty() ? nullptr : open_.front(); }
  void opened(WebKitWebView* view) { open_.push_back(view); }
  void closed(WebKitWebView* view) { std::erase(open_, view); }

  /// Handles what the engine has ready, without waiting.
  static void runPending();

private:
  GObjectHandle<WebKitWebsiteDataManager> data_;
  GObjectHandle<WebKitWebContext> context_;
  std::string filterFolder_;
  GObjectHandle<WebKitUserContentFilterStore> filters_;
  int views_ = 0;
  std::vector<WebKitWebView*> open_;
  Scope scope_;
};

}  // namespace vantoro
