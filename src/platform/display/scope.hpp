#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/scheduler.hpp"
#include "platform/core/signal.hpp"
#include "platform/core/task.hpp"
#include "platform/core/tween.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

/// Owns everything that could call an object back: its timers, transitions, listeners and the
/// replies it waits for. All of them end with the scope, so callbacks may capture `this` freely.
/// Declare it as the last member, so that it ends before the rest is destroyed.
///
/// A callback may cancel itself, clear its scope or destroy the scope's owner.
class Scope {
public:
  explicit Scope(Scheduler& scheduler) : scheduler_(scheduler) {}
  ~Scope() { clear(); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  /// Ends everything started so far. The scope can be used again.
  void clear();

  /// Game time since the start.
  Milliseconds now() const { return scheduler_.now(); }

  /// Calls once, in the first frame at or past the delay; 0 means the next frame.
  Task after(Milliseconds delay, std::function<void()> callback);

  /// Calls `count` times. An interval shorter than a frame gives several calls a frame.
  Task every(Milliseconds interval, std::function<void()> callback, int count = forever);

  Task everyFrame(std::function<void(const FrameEvent&)> callback);

  /// Moves a display object. The transition ends without completing when the object is removed or
  /// its cancelTransitions() is called. An empty reference gives an empty task.
  Task transition(const Ref<DisplayObject>& object, Tween tween);

  /// Hands `apply` a value on its way from `from` to `to`, once a frame.
  Task animate(double from, double to, std::function<void(double)> apply, Timing timing);

  template <class Result, class... Args>
  Task listen(BasicSignal<Result, Args...>& signal,
              typename BasicSignal<Result, Args...>::Listener listener) {
    return adopt(signal.connect(std::move(listener)));
  }

  /// Wraps a callback that someone else will hold, such as the handler of a reply or of an alert,
  /// so that it does nothing once this scope has been cleared or destroyed.
  template <class Callback>
  auto guard(Callback callback) {
    return [life = life(), callback = std::move(callback)](auto&&... args) mutable
           -> std::void_t<std::invoke_result_t<Callback&, decltype(args)...>> {
      if (!life.expired()) callback(std::forward<decltype(args)>(args)...);
    };
  }

  /// Takes over a job that a service runs, such as a download.
  Task adopt(std::weak_ptr<Job> job);

private:
  std::weak_ptr<void> life();

  Scheduler& scheduler_;
  std::vector<Task> tasks_;
  std::shared_ptr<void> life_;
};

}  // namespace vantoro
