/*
 * Maps SDL key codes and controller buttons to the names the game hears, with an empty string for
 * whatever is not listed. Both functions are plain lookups without state, and several inputs may
 * share one name.
 */
#include "platform/desktop/keyNames.hpp"

namespace vantoro {

std::string keyNameOf(SDL_Keycode key) {
  // SDL's codes for these keys are their ASCII characters, so the code itself is the name. Shift
  // does not change the code: the A key gives "a" either way.
  if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) {
    return {static_cast<char>(key)};
  }
  // SDL numbers the keypad from 1 to 9 and puts 0 after 9, so 0 needs its own case below. For
  // SDLK_KP_3 the difference is 2, which gives "numPad3".
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return "numPad" + std::to_string(key - SDLK_KP_1 + 1);
  switch (key) {
    case SDLK_KP_0: return "numPad0";
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_SPACE:
    case SDLK_SELECT: return "center";
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "enter";
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return "back";
    case SDLK_TAB:
    case SDLK_APPLICATION:
    case SDLK_MENU: return "menu";
    case SDLK_BACKSPACE: return "deleteBack";
    case SDLK_AUDIOPLAY: return "mediaPlayPause";
    case SDLK_PAGEUP:
    case SDLK_AUDIOREWIND: return "mediaRewind";
    case SDLK_PAGEDOWN:
    case SDLK_AUDIOFASTFORWARD: return "mediaFastForward";
    default: return {};
  }
}

std::string buttonNameOf(int button) {
  switch (button) {
    // The same names as the arrow keys have, so the name alone does not tell a pad from a
    // keyboard.
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "right";
    case SDL_CONTROLLER_BUTTON_A: return "buttonA";
    case SDL_CONTROLLER_BUTTON_B: return "buttonB";
    case SDL_CONTROLLER_BUTTON_X: return "buttonX";
    case SDL_CONTROLLER_BUTTON_Y: return "buttonY";
    case SDL_CONTROLLER_BUTTON_START: return "buttonStart";
    case SDL_CONTROLLER_BUTTON_BACK: return "buttonSelect";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "leftShoulderButton1";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "rightShoulderButton1";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "leftJoystickButton";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "rightJoystickButton";
    default: return {};
  }
}

}  // namespace vantoro
