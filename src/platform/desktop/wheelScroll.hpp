#pragma once

#include <memory>

#include "platform/core/geometry.hpp"
#include "platform/core/time.hpp"

namespace vantoro {

class Platform;
class DisplayObject;
class NativeView;
class ScrollView;

/// The mouse wheel over a list, which it scrolls as far as its ends, or over a device's own view or
/// a box that scrolls in its own way, which it is handed to.
class WheelScroll {
public:
  explicit WheelScroll(Platform& platform) : platform_(platform) {}

  /// Forwards goes towards the top. False when a finger at `pointer` would land on neither.
  bool turn(double notches, Vec2 pointer);

private:
  DisplayObject* frontAt(Vec2 pointer) const;
  std::shared_ptr<NativeView> viewAt(Vec2 pointer) const;
  /// The innermost list, or box with a wheel of its own, under the pointer.
  DisplayObject* scrolledAt(Vec2 pointer) const;

  Platform& platform_;
  // The glide under way. Notches that come during it add to its goal.
  std::weak_ptr<ScrollView> list_;
  double goal_ = 0;
  Milliseconds arrival_{};
};

}  // namespace vantoro
