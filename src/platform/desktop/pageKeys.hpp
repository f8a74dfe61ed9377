#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>

namespace vantoro {

/// Presses or lets go of a key of a page: an X keyboard symbol, with the page's modifier bits.
using PageKeySender =
    std::function<void(std::uint32_t symbol, bool isDown, std::uint32_t modifiers)>;

/// Turns the desktop's keys and typed text into a web page's keys, and says whether the event was
/// the page's. Typed text arrives as text, each character pressed and let go, so that the
/// keyboard's layout and dead keys work; the keys that type nothing come as keys. The back key
/// (Escape) is never the page's.
bool sendToPage(const SDL_Event& event, const PageKeySender& send);

}  // namespace vantoro
