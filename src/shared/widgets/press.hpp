#pragma once

#include <functional>

#include "platform/display/touch.hpp"

namespace vantoro {

class DisplayObject;
struct Context;

/// `tab` is a tab's own sound in the editions that have one, and the standard sound elsewhere.
enum class PressSound { standard, tab };

/// The feedback of a press: a vibration as it begins, a sound and a vibration as it ends.
void buttonPress(const Context& context, TouchPhase phase = TouchPhase::ended,
                 PressSound sound = PressSound::standard);

/// Calls `action` when a touch ends on the object or the remote control presses it, and lets no
/// touch or tap through to what lies behind. It makes no sound.
void onPress(DisplayObject& object, std::function<void()> action);

/// The same, with the feedback of buttonPress().
void onButtonPress(const Context& context, DisplayObject& object, std::function<void()> action,
                   PressSound sound = PressSound::standard);

}  // namespace vantoro
