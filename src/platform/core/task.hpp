#pragma once

#include <memory>
#include <vector>

namespace vantoro {

/// Something that may call back later: a timer, a transition or a listener. A Scope ends its jobs;
/// whoever runs them skips and drops the ended ones.
struct Job {
  virtual ~Job() = default;

  bool hasEnded = false;
  bool isPaused = false;
};

/// Takes the ended jobs off a list. They are destroyed only once the list is in order again, since
/// what a callback holds may start or end other jobs as it goes.
template <class SomeJob>
void dropEndedJobs(std::vector<std::shared_ptr<SomeJob>>& jobs) {
  std::vector<std::shared_ptr<SomeJob>> ended;
  for (auto& job : jobs) {
    if (job->hasEnded) ended.push_back(std::move(job));
  }
  if (!ended.empty()) std::erase(jobs, nullptr);
}

/// A handle to a job. It owns nothing: dropping it leaves the job running, and every call is
/// harmless on an empty handle or once the job has ended.
class Task {
public:
  Task() = default;
  explicit Task(std::weak_ptr<Job> job) : job_(std::move(job)) {}

  /// True until the job has finished or been cancelled, also while it is paused.
  bool isActive() const {
    const auto job = job_.lock();
    return job && !job->hasEnded;
  }

  void cancel() const {
    if (const auto job = job_.lock()) job->hasEnded = true;
  }
  void pause() const { setPaused(true); }
  void resume() const { setPaused(false); }

private:
  void setPaused(bool isPaused) const {
    if (const auto job = job_.lock()) job->isPaused = isPaused;
  }

  std::weak_ptr<Job> job_;
};

}  // namespace vantoro
