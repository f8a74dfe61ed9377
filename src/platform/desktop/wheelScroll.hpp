#pragma once

#include <memory>

#include "platform/core/geometry.hpp"
#include "platform/core/time.hpp"

namespace vantoro {

class Platform;
class ScrollView;

/// The mouse wheel over a list, which it scrolls as far as its ends.
class WheelScroll {
public:
  explicit WheelScroll(Platform& platform) : platform_(platform) {}

  /// Forwards goes towards the top. False when a finger at `pointer` would not land on a list.
  bool turn(double notches, Vec2 pointer);

private:
  std::shared_ptr<ScrollView> listAt(Vec2 pointer) const;

  Platform& platform_;
  // The glide under way. Notches that come during it add to its goal.
  std::weak_ptr<ScrollView> list_;
  double goal_ = 0;
  Milliseconds arrival_{};
};

}  // namespace vantoro
