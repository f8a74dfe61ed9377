/*
 * Declares the makers of two animations: one changes a display object's own properties, the other
 * passes numbers between two ends to a function.
 */
#pragma once

#include <functional>
#include <memory>

#include "platform/core/scheduler.hpp"
#include "platform/core/tween.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

// The jobs behind Scope::transition and Scope::animate.

std::shared_ptr<Animation> makeTransition(const Ref<DisplayObject>& object, Tween tween);
std::shared_ptr<Animation> makeValueAnimation(double from, double to,
                                              std::function<void(double)> apply, Timing timing);

}  // namespace vantoro
