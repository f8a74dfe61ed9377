#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <string>

#include "platform/core/cHandle.hpp"
#include "platform/desktop/wheelPinch.hpp"
#include "platform/input/touch.hpp"

namespace vantoro {

class Input;
class Platform;
class Window;

/// Turns the mouse, touch screens, the keyboard and game pads into a device's fingers and keys.
class DesktopInput {
public:
  DesktopInput(Platform& platform, const Window& window);

  void handle(const SDL_Event& event);

private:
  void handleMouseButton(const SDL_MouseButtonEvent& event);
  void handleFinger(const SDL_TouchFingerEvent& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void handleStick(const SDL_ControllerAxisEvent& event);
  void sendKey(const std::string& name, bool isDown);
  Vec2 mouseToContent(int x, int y) const;

  Platform& platform_;
  Input& input_;
  const Window& window_;
  WheelPinch pinch_;
  bool isMouseDown_ = false;
  std::map<SDL_FingerID, TouchId> fingers_;
  TouchId lastFinger_;
  std::map<SDL_JoystickID, CHandle<SDL_GameController, SDL_GameControllerClose>> pads_;
  std::set<std::string> stickKeys_;
};

}  // namespace vantoro
