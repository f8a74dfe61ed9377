/*
 * Hands timers, tweens, frame callbacks and outside jobs on and keeps a Task for each, so that
 * clear() can cancel them together. Work started here passes through adopt(), which records the
 * task and returns a copy to the caller. Guarded callbacks hold no task; they watch a shared token
 * that clear() drops.
 */
#include "platform/display/scope.hpp"

#include "platform/display/transition.hpp"

namespace vantoro {

void Scope::clear() {
  for (const Task& task : tasks_) task.cancel();
  tasks_.clear();
  life_.reset();
}

Task Scope::after(Milliseconds delay, std::function<void()> callback) {
  return every(delay, std::move(callback), 1);
}

Task Scope::every(Milliseconds interval, std::function<void()> callback, int count) {
  if (!callback) return {};
  return adopt(scheduler_.addTimer(interval, count, std::move(callback)));
}

Task Scope::everyFrame(std::function<void(const FrameEvent&)> callback) {
  return listen(scheduler_.enterFrame, std::move(callback));
}

Task Scope::transition(const Ref<DisplayObject>& object, Tween tween) {
  if (!object) return {};
  return adopt(scheduler_.addAnimation(makeTransition(object, std::move(tween))));
}

Task Scope::animate(double from, double to, std::function<void(double)> apply, Timing timing) {
  return adopt(
      scheduler_.addAnimation(makeValueAnimation(from, to, std::move(apply), std::move(timing))));
}

Task Scope::adopt(std::weak_ptr<Job> job) {
  // Sweeping only when the list is full keeps the cost constant for a scope that lives long.
  if (tasks_.size() == tasks_.capacity()) {
    // Finished tasks make room first. With eight tasks all active the capacity doubles to sixteen;
    // with three active it stays as it is.
    std::erase_if(tasks_, [](const Task& task) { return !task.isActive(); });
    tasks_.reserve(2 * tasks_.size());
  }
  return tasks_.emplace_back(std::move(job));
}

std::weak_ptr<void> Scope::life() {
  // A token made after clear() is a new one, so callbacks guarded earlier stay dead.
  if (!life_) life_ = std::make_shared<char>();
  return life_;
}

}  // namespace vantoro
