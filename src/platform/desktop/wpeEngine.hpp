#pragma once

#include <wpe/webkit.h>

#include <memory>

#include "platform/core/cHandle.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

/// Drops a reference to a GLib object.
template <class T>
using GObjectHandle = CHandle<T, g_object_unref>;

/// The browser engine's context with its two processes, a network process and a web process,
/// shared by the views open at one time; both processes end with it. It runs the engine's events
/// from the game's frames and never waits for them, and keeps nothing on disk: cookies, caches
/// and storage live in memory alone.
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

  /// Handles what the engine has ready, without waiting.
  static void runPending();

private:
  GObjectHandle<WebKitWebsiteDataManager> data_;
  GObjectHandle<WebKitWebContext> context_;
  Scope scope_;
};

}  // namespace vantoro
