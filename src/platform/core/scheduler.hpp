#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/signal.hpp"
#include "platform/core/task.hpp"
#include "platform/core/time.hpp"

namespace vantoro {

/// A repeat count without end.
inline constexpr int forever = 0;

struct FrameEvent {
  Milliseconds time;   ///< Game time since the start.
  Milliseconds delta;  ///< Since the frame before.
};

/// A job that moves something a little every frame.
struct Animation : Job {
  /// Sets `hasEnded` when there is nothing left to do.
  virtual void advance(Milliseconds delta) = 0;
};

/// Game time, and everything that runs on it. Work is handed in through a Scope.
///
/// Game time moves only in step(), so it stands still while the game is suspended and a test can
/// run it as fast as it likes.
class Scheduler {
public:
  Scheduler();
  ~Scheduler();

  Milliseconds now() const { return frames_ * frameDuration; }

  /// One frame: the timers that fall due, earliest first, then the transitions, then `enterFrame`.
  /// A timer started during a step waits for the next one at least.
  void step();

  /// The transitions that have not ended, those still in their delay included.
  int runningTransitions() const;

  Signal<const FrameEvent&> enterFrame;

private:
  friend class Scope;
  struct Timer;

  std::weak_ptr<Job> addTimer(Milliseconds interval, int count, std::function<void()> callback);
  std::weak_ptr<Job> addAnimation(std::shared_ptr<Animation> animation);
  void runTimers();
  void runAnimations();

  double frames_ = 0;
  std::vector<std::shared_ptr<Timer>> timers_;
  std::vector<std::shared_ptr<Animation>> animations_;
};

}  // namespace vantoro
