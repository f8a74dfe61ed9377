#include "platform/desktop/pageKeys.hpp"

#include <utf8cpp/utf8.h>

#include <string_view>

namespace vantoro {
namespace {

// The page's modifier bits.
constexpr std::uint32_t controlBit = 1 << 0;
constexpr std::uint32_t shiftBit = 1 << 1;
constexpr std::uint32_t altBit = 1 << 2;
constexpr std::uint32_t metaBit = 1 << 3;

/// X keyboard symbols of the keys that type nothing.
std::uint32_t symbolOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE: return 0xff08;
    case SDLK_TAB: return 0xff09;
    case SDLK_RETURN: return 0xff0d;
    case SDLK_KP_ENTER: return 0xff8d;
    case SDLK_DELETE: return 0xffff;
    case SDLK_HOME: return 0xff50;
    case SDLK_LEFT: return 0xff51;
    case SDLK_UP: return 0xff52;
    case SDLK_RIGHT: return 0xff53;
    case SDLK_DOWN: return 0xff54;
    case SDLK_PAGEUP: return 0xff55;
    case SDLK_PAGEDOWN: return 0xff56;
    case SDLK_END: return 0xff57;
    default: return 0;
  }
}

std::uint32_t modifiersOf(std::uint16_t mod) {
  return (mod & KMOD_CTRL ? controlBit : 0) | (mod & KMOD_SHIFT ? shiftBit : 0) |
         (mod & KMOD_ALT ? altBit : 0) | (mod & KMOD_GUI ? metaBit : 0);
}

/// Latin-1 characters are their own symbols; the rest are the character with a fixed mark.
std::uint32_t symbolOfCharacter(std::uint32_t character) {
  constexpr std::uint32_t unicodeMark = 0x01000000;
  return character < 0x100 ? character : character | unicodeMark;
}

bool sendKey(const SDL_KeyboardEvent& key, const PageKeySender& send) {
  const SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return false;
  const bool isDown = key.state == SDL_PRESSED;
  const std::uint32_t modifiers = modifiersOf(key.keysym.mod);
  if (const std::uint32_t symbol = symbolOf(code)) {
    send(symbol, isDown, modifiers);
  } else if ((modifiers & (controlBit | metaBit)) && code > 0 && code < 0x80) {
    send(static_cast<std::uint32_t>(code), isDown, modifiers);  // Copy, paste, select all.
  }
  // A key that types comes again as text, and is the page's either way.
  return true;
}

void sendText(std::string_view text, const PageKeySender& send) {
  // What comes before a broken byte is typed.
  const auto end = utf8::find_invalid(text.begin(), text.end());
  for (auto at = text.begin(); at != end;) {
    const std::uint32_t symbol = symbolOfCharacter(utf8::unchecked::next(at));
    send(symbol, true, 0);
    send(symbol, false, 0);
  }
}

}  // namespace

bool sendToPage(const SDL_Event& event, const PageKeySender& send) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return sendKey(event.key, send);
    case SDL_TEXTINPUT: sendText(event.text.text, send); return true;
    default: return false;
  }
}

}  // namespace vantoro
