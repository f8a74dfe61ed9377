#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/core/cHandle.hpp"
#include "platform/desktop/wheelPinch.hpp"
#include "platform/desktop/wheelScroll.hpp"
#include "platform/display/touch.hpp"

namespace vantoro {

class Input;
class Platform;

/// Turns the mouse, touch screens, the keyboard and game pads into a device's fingers and keys.
/// A suspended game hears none of it.
class DesktopInput {
public:
  /// `mouseToPixels` converts from the units of the mouse.
  DesktopInput(Platform& platform, std::function<Vec2(Vec2)> mouseToPixels);

  void handle(const SDL_Event& event);

private:
  void handleControl(const SDL_Event& event);
  void handleWheel(const SDL_MouseWheelEvent& event);
  void handleMouseButton(const SDL_MouseButtonEvent& event);
  void handleFinger(const SDL_TouchFingerEvent& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void handleStick(const SDL_ControllerAxisEvent& event);
  void sendKey(const std::string& name, bool isDown);
  void forgetWhatIsHeld();
  Vec2 mouseToContent(int x, int y) const;

  Platform& platform_;
  Input& input_;
  std::function<Vec2(Vec2)> mouseToPixels_;
  WheelScroll scroll_;
  WheelPinch pinch_;
  bool isMouseDown_ = false;
  std::map<SDL_FingerID, TouchId> fingers_;
  TouchId lastFinger_;
  std::map<SDL_JoystickID, CHandle<SDL_GameController, SDL_GameControllerClose>> pads_;
  std::set<std::string> stickKeys_;
  Scope scope_;
};

}  // namespace vantoro
