/*
 * Turns touches on an object into an action, with or without a button's sound and vibration. Both
 * public ways in share one listener and differ only in the feedback they hand it.
 */
#include "shared/widgets/press.hpp"

#include "platform/display/displayObject.hpp"
#include "shared/device/sound.hpp"
#include "shared/device/vibrate.hpp"
#include "shared/state/context.hpp"

namespace vantoro {
namespace {

void listenForPress(DisplayObject& object, std::function<void(TouchPhase)> feedback,
                    std::function<void()> action) {
  object.blockTouches();
  // Feedback runs before the action, so it has been given by the time an action closes or rebuilds
  // what was pressed. Returning true in every phase marks the touch as handled, even with no
  // action set.
  object.onTouch([feedback = std::move(feedback), action = std::move(action)](const TouchEvent& e) {
    if (feedback) feedback(e.phase);
    if (e.phase == TouchPhase::ended && action) action();
    return true;
  });
}

}  // namespace

void buttonPress(const Context& context, TouchPhase phase, PressSound sound) {
  if (phase == TouchPhase::ended) {
    const bool isTab = sound == PressSound::tab && context.sound.has(Sfx::tabPress);
    context.sound.play(isTab ? Sfx::tabPress : Sfx::UIPress);
  }
  if (phase == TouchPhase::began || phase == TouchPhase::ended) context.vibrate.buttonPress();
}

void onPress(DisplayObject& object, std::function<void()> action) {
  listenForPress(object, nullptr, std::move(action));
}

void onButtonPress(const Context& context, DisplayObject& object, std::function<void()> action,
                   PressSound sound) {
  // The context is captured by reference and has to outlive the object's listener; the sound is
  // copied.
  listenForPress(
      object, [&context, sound](TouchPhase phase) { buttonPress(context, phase, sound); },
      std::move(action));
}

}  // namespace vantoro
