/*
 * Translates SDL events into touches, keys and typed text for the platform's input. Pads are
 * opened and closed at all times, while everything else passes on to handleControl only when the
 * game is not suspended. The mouse is one fixed finger, touch-screen fingers get fresh numbers,
 * and pad buttons and stick directions end in the same sendKey as the keyboard. What is held
 * between events lives in isMouseDown_, fingers_ and stickKeys_, and suspension clears all three.
 */
#include "platform/desktop/desktopInput.hpp"

#include "platform/desktop/keyNames.hpp"
#include "platform/device/lifecycle.hpp"
#include "platform/display/stage.hpp"
#include "platform/input/input.hpp"
#include "platform/platform.hpp"

namespace vantoro {
namespace {

constexpr TouchId mouseFinger = 1;
/// A touch screen's fingers are numbered after the mouse and the wheel's two.
constexpr TouchId lastReservedFinger = 3;

// A stick presses an arrow further out than it lets go, so that it does not chatter.
constexpr int stickPress = SDL_JOYSTICK_AXIS_MAX * 6 / 10;
// With SDL's axis maximum of 32767 the two limits are 19660 and 13106, so a stick at 15000 keeps
// an arrow that is already down but does not press a new one.
constexpr int stickRelease = SDL_JOYSTICK_AXIS_MAX * 4 / 10;

}  // namespace

DesktopInput::DesktopInput(Platform& platform, std::function<Vec2(Vec2)> mouseToPixels)
    : platform_(platform),
      input_(platform.input),
      mouseToPixels_(std::move(mouseToPixels)),
      scroll_(platform),
      pinch_(platform),
      lastFinger_(lastReservedFinger),
      scope_(platform.scheduler) {
  // Releases that happen during suspension are not handled, so what was held must be forgotten
  // when it begins.
  scope_.listen(platform.lifecycle.suspended, [this] { forgetWhatIsHeld(); });
}

void DesktopInput::handle(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    // In an added event `which` is a device index, in a removed one an instance id. The map is
    // keyed by instance id, so that the removal finds the same pad.
    pads_[SDL_JoystickGetDeviceInstanceID(event.cdevice.which)].reset(
        SDL_GameControllerOpen(event.cdevice.which));
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    pads_.erase(event.cdevice.which);
  } else if (!platform_.lifecycle.isSuspended()) {
    handleControl(event);
  }
}

void DesktopInput::handleControl(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleMouseButton(event.button); break;
    case SDL_MOUSEMOTION:
      input_.touchMove(mouseFinger, mouseToContent(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL: handleWheel(event.wheel); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    case SDL_TEXTINPUT: input_.type(event.text.text); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      sendKey(buttonNameOf(event.cbutton.button), event.cbutton.state == SDL_PRESSED);
      break;
    case SDL_CONTROLLERAXISMOTION: handleStick(event.caxis); break;
    default: break;
  }
}

void DesktopInput::handleWheel(const SDL_MouseWheelEvent& event) {
  if (isMouseDown_) return;
  const Vec2 pointer = mouseToContent(event.mouseX, event.mouseY);
  // The pinch gets the turn only when the scroll answers false.
  if (!scroll_.turn(event.preciseY, pointer)) pinch_.turn(event.preciseY, pointer);
}

void DesktopInput::handleMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  isMouseDown_ = event.state == SDL_PRESSED;
  const Vec2 position = mouseToContent(event.x, event.y);
  if (isMouseDown_) {
    pinch_.end();
    input_.touchDown(mouseFinger, position);
  } else {
    input_.touchUp(mouseFinger, position);
  }
}

void DesktopInput::handleFinger(const SDL_TouchFingerEvent& event) {
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
      device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
    return;  // A touch pad, which moves the mouse.
  }
  const DisplayMetrics& metrics = platform_.stage.metrics();
  // SDL gives a finger's position as a fraction of the surface: 0.5 across 1920 pixels is pixel
  // 960, which is then converted to content.
  const Vec2 position =
      metrics.pixelToContent({event.x * metrics.pixelSize.x, event.y * metrics.pixelSize.y});
  // The first finger becomes 4. The counter is not turned back when fingers lift, so a new touch
  // does not take the number of an earlier one.
  if (event.type == SDL_FINGERDOWN) fingers_.try_emplace(event.fingerId, ++lastFinger_);
  const auto finger = fingers_.find(event.fingerId);
  // A finger that went down before a suspension is no longer known, so its later moves and its
  // lift are ignored.
  if (finger == fingers_.end()) return;

  if (event.type == SDL_FINGERDOWN) {
    input_.touchDown(finger->second, position, event.pressure);
  } else if (event.type == SDL_FINGERMOTION) {
    input_.touchMove(finger->second, position, event.pressure);
  } else {
    input_.touchUp(fingers_.extract(finger).mapped(), position);
  }
}

void DesktopInput::handleKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  const bool isDown = event.state == SDL_PRESSED;
  if (isDown && input_.keyboardFocus()) {
    if (key == SDLK_SPACE) return;  // It arrives as text.
    if (key == SDLK_BACKSPACE && event.repeat) {
      sendKey(keyNameOf(key), false);
      // The condition at the end lets no repeated press through, so each repeat of a held
      // backspace is sent as a release and a new press.
      sendKey(keyNameOf(key), true);
    } else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
      input_.type(CHandle<char, SDL_free>(SDL_GetClipboardText()).get());
    }
  }
  const bool isShortcut = event.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI);
  // Releases pass even with a modifier held, so a key pressed before Ctrl is not left down.
  // Presses pass once, without their repeats.
  if (!isDown || (!event.repeat && !isShortcut)) sendKey(keyNameOf(key), isDown);
}

void DesktopInput::handleStick(const SDL_ControllerAxisEvent& event) {
  const bool isAcross = event.axis == SDL_CONTROLLER_AXIS_LEFTX;
  if (!isAcross && event.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  std::string towards = isAcross ? "right" : "down";
  std::string away = isAcross ? "left" : "up";
  if (event.value < 0) std::swap(towards, away);

  // A flick can cross the middle in one event; the old arrow is let go before the new is pressed.
  const int amount = std::abs(event.value);
  // An event at 0 counts as right or down: this line releases left or up and the next one the
  // other, so the centre lets go of both.
  if (stickKeys_.erase(away) > 0) sendKey(away, false);
  if (amount < stickRelease && stickKeys_.erase(towards) > 0) sendKey(towards, false);
  if (amount > stickPress && stickKeys_.insert(towards).second) sendKey(towards, true);
}

void DesktopInput::sendKey(const std::string& name, bool isDown) {
  if (!name.empty()) input_.key({name, isDown ? KeyPhase::down : KeyPhase::up});
}

void DesktopInput::forgetWhatIsHeld() {
  isMouseDown_ = false;
  pinch_.end();
  fingers_.clear();
  // lastFinger_ is kept, so fingers after the suspension get numbers that the forgotten ones did
  // not have.
  stickKeys_.clear();
}

Vec2 DesktopInput::mouseToContent(int x, int y) const {
  return platform_.stage.metrics().pixelToContent(mouseToPixels_({x, y}));
}

}  // namespace vantoro
