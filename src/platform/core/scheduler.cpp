#include "platform/core/scheduler.hpp"

#include <algorithm>

namespace vantoro {
namespace {

/// Keeps a repeat with no interval from spinning for ever within one frame.
constexpr Milliseconds shortestRepeat = 1ms;

}  // namespace

struct Scheduler::Timer : Job {
  Milliseconds interval;
  Milliseconds timeLeft;
  int callsLeft = forever;
  std::function<void()> callback;

  bool isDue() const { return !hasEnded && !isPaused && timeLeft < timeTolerance; }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::step() {
  ++frames_;
  runTimers();
  runAnimations();
  enterFrame.emit({now(), frameDuration});
}

int Scheduler::runningTransitions() const {
  return static_cast<int>(
      std::ranges::count_if(animations_, [](const auto& each) { return !each->hasEnded; }));
}

std::weak_ptr<Job> Scheduler::addTimer(Milliseconds interval, int count,
                                       std::function<void()> callback) {
  auto timer = std::make_shared<Timer>();
  timer->interval = std::max(interval, shortestRepeat);
  timer->timeLeft = interval;
  timer->callsLeft = count;
  timer->callback = std::move(callback);
  return timers_.emplace_back(std::move(timer));
}

std::weak_ptr<Job> Scheduler::addAnimation(std::shared_ptr<Animation> animation) {
  return animations_.emplace_back(std::move(animation));
}

void Scheduler::runTimers() {
  // Nothing leaves the list before the end of this function, so these pointers hold.
  std::vector<Timer*> due;
  for (const auto& timer : timers_) {
    if (!timer->isPaused) timer->timeLeft -= frameDuration;
    if (timer->isDue()) due.push_back(timer.get());
  }
  // A repeat shorter than a frame stays due until it has made up its calls.
  while (!due.empty()) {
    Timer& timer = **std::ranges::min_element(due, {}, &Timer::timeLeft);
    timer.timeLeft += timer.interval;
    if (timer.callsLeft != forever) {
      --timer.callsLeft;
      timer.hasEnded = timer.callsLeft == 0;
    }
    timer.callback();
    std::erase_if(due, [](const Timer* each) { return !each->isDue(); });
  }
  dropEndedJobs(timers_);
}

void Scheduler::runAnimations() {
  // By index, since a callback may add to the list.
  for (std::size_t i = 0, count = animations_.size(); i < count; ++i) {
    Animation& animation = *animations_[i];
    if (!animation.hasEnded && !animation.isPaused) animation.advance(frameDuration);
  }
  dropEndedJobs(animations_);
}

}  // namespace vantoro
