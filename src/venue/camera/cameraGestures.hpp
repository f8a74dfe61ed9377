#pragma once

#include <map>
#include <optional>
#include <ranges>

#include "platform/display/scope.hpp"
#include "platform/display/touch.hpp"

namespace vantoro {

class Camera;

/// A finger that came down and lifted without moving the view.
struct VenueTap {
  Vec2 position;  ///< On the screen.
  bool isDeepPress = false;
};

/// Turns the fingers on the venue into pans, pinches, taps and double taps. It draws nothing.
class CameraGestures {
public:
  CameraGestures(Scheduler& scheduler, Camera& camera) : camera_(camera), scope_(scheduler) {}

  void touch(const TouchEvent& event);
  /// Takes no notice of a touch but to forget a finger that lifts.
  void ignore(const TouchEvent& event);
  /// The same, and the next finger to come down is ignored too.
  void swallow(const TouchEvent& event);
  /// Forgets every finger, and a tap that was waiting.
  void forceRemoveTouch();

  bool isTouchingGame() const { return !fingers_.empty(); }
  bool isTracking(TouchId id) const { return fingers_.contains(id); }
  auto fingers() const { return std::views::keys(fingers_); }
  /// False from the moment a second finger comes down until all have lifted.
  bool canDoubleTap() const { return canDoubleTap_; }

  /// At once in the starter phase; later, once no second tap has followed.
  Signal<const VenueTap&> tapped;
  Signal<Vec2> doubleTapped;

private:
  struct Pinch {
    double distance = 0;  ///< Between the fingers when it began.
    double prevDistance = 0;
    double scale = 0;
  };

  void begin(const TouchEvent& event);
  void move(const TouchEvent& event);
  void pan(Vec2 finger);
  void pinch(const TouchEvent& event);
  void release(const TouchEvent& event);
  void forget(TouchId id);
  Vec2 otherFinger(TouchId id) const;

  Camera& camera_;
  std::map<TouchId, Vec2> fingers_;
  TouchId firstTouch_ = 0;  // The finger that pans.
  Vec2 grip_;               // From the venue's origin to that finger, or to the middle of a pinch.
  Vec2 startPoint_;
  double startScale_ = 0;
  std::optional<Pinch> pinch_;
  bool hasMoved_ = false;
  bool canDoubleTap_ = true;
  bool isDeepPress_ = false;
  bool blocksNextTouch_ = false;
  Task tapTimer_;
  Task momentumStop_;
  Scope scope_;
};

}  // namespace vantoro
