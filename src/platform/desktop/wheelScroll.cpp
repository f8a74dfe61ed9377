/*
 * Finds what lies under the pointer and gives it the wheel. A native view in front comes first,
 * then the nearest ancestor that has a wheel handler or is a scroll view. For a scroll view,
 * turn() remembers the goal and arrival time of the glide, so that quick notches add up.
 */
#include "platform/desktop/wheelScroll.hpp"

#include <algorithm>

#include "platform/core/scheduler.hpp"
#include "platform/display/nativeView.hpp"
#include "platform/display/scrollView.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/touchRouter.hpp"
#include "platform/platform.hpp"

namespace vantoro {
namespace {

constexpr double distancePerNotch = 220;
constexpr Milliseconds glideTime = 80ms;

}  // namespace

bool WheelScroll::turn(double notches, Vec2 pointer) {
  if (const auto view = viewAt(pointer)) {
    if (view->onWheel) view->onWheel(notches, pointer);
    return true;
  }
  DisplayObject* box = scrolledAt(pointer);
  if (!box) return false;
  if (const auto& onWheel = static_cast<Container*>(box)->onWheel) {
    onWheel(notches);
    return true;
  }
  // Without a handler, scrolledAt() can only have returned a ScrollView, so the cast holds.
  const auto list = std::static_pointer_cast<ScrollView>(box->shared_from_this());
  // A locked list still uses up the notch.
  if (list->isLocked) return true;

  const Milliseconds now = platform_.scheduler.now();
  const bool isGliding = list == list_.lock() && now < arrival_;
  // Two quick notches back from 0 aim at -220 and then -440, even if the list has only reached
  // -100. Counting from the offset would lose the rest of the first notch.
  const double from = isGliding ? goal_ : list->offset();
  list_ = list;
  // The top is offset 0 and the end is minOffset(), so offsets run downwards from zero.
  goal_ = std::clamp(from + notches * distancePerNotch, list->minOffset(), 0.0);
  arrival_ = now + glideTime;
  list->scrollTo(goal_, glideTime);
  return true;
}

DisplayObject* WheelScroll::frontAt(Vec2 pointer) const {
  const Stage& stage = platform_.stage;
  const auto listeners = TouchRouter::listenersAt(
      pointer, {stage.systemLayer().shared_from_this(), stage.nativeLayer().shared_from_this(),
                stage.root().shared_from_this()});
  return listeners.empty() ? nullptr : listeners.front().get();
}

std::shared_ptr<NativeView> WheelScroll::viewAt(Vec2 pointer) const {
  DisplayObject* front = frontAt(pointer);
  return front ? std::dynamic_pointer_cast<NativeView>(front->shared_from_this()) : nullptr;
}

DisplayObject* WheelScroll::scrolledAt(Vec2 pointer) const {
  // Climbing from the touched object towards the root meets the innermost candidate first.
  for (DisplayObject* object = frontAt(pointer); object; object = object->parent()) {
    const auto* box = dynamic_cast<const Container*>(object);
    if (box && (box->onWheel || dynamic_cast<const ScrollView*>(box))) return object;
  }
  return nullptr;
}

}  // namespace vantoro
