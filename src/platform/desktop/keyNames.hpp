#pragma once

#include <SDL.h>

#include <string>

namespace vantoro {

// The names of KeyEvent for a keyboard and a game pad; empty for a key that has none.

std::string keyNameOf(SDL_Keycode key);
std::string buttonNameOf(int button);

}  // namespace vantoro
