#pragma once

#include <SDL.h>

#include <memory>

#include "platform/services/webView.hpp"

namespace vantoro {

class Platform;

/// The desktop's web views, with what the event loop must ask of them before the game hears a key.
///
/// A page that the player clicked takes the keyboard until a click lands elsewhere; the back key
/// and every key while an alert shows stay the game's.
class DesktopWebViews : public WebViews {
public:
  /// True when the event went to a page and must not reach the game.
  virtual bool takeKey(const SDL_Event& /*event*/) { return false; }
  /// Whether a page has the keyboard and wants typed text.
  virtual bool isTyping() const { return false; }
};

/// On the browser engine where the build has it, else a desktop without web views. The views that
/// it opens must be closed before the platform ends.
std::shared_ptr<DesktopWebViews> makeDesktopWebViews(Platform& platform);

}  // namespace vantoro
