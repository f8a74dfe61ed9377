/*
 * Holds writes in a deque that callers and one thread share under a mutex. The thread replaces the
 * file of the first write and removes the entry only afterwards, so lookups and drain() still
 * count the write in hand. One condition variable serves both ways: add() wakes the thread, and
 * the thread wakes those in drain().
 */
#include "platform/files/writeQueue.hpp"

#include <algorithm>
#include <utility>

namespace vantoro {

WriteQueue::WriteQueue(Replace replace)
    : replace_(std::move(replace)), thread_([this](const std::stop_token& stop) { run(stop); }) {}

WriteQueue::~WriteQueue() {
  drain();
}

void WriteQueue::add(std::string name, std::string bytes, Directory directory) {
  {
    const std::scoped_lock lock(mutex_);
    writes_.push_back({std::move(name), std::move(bytes), directory});
  }
  changed_.notify_all();
}

// Searches from the back, so with a=1, b=2, a=3 queued the answer for a is 3.
std::deque<WriteQueue::Write>::const_reverse_iterator WriteQueue::newest(
    std::string_view name, Directory directory) const {
  return std::ranges::find_if(writes_.crbegin(), writes_.crend(), [&](const Write& write) {
    return write.directory == directory && write.name == name;
  });
}

std::optional<std::string> WriteQueue::queued(std::string_view name, Directory directory) const {
  const std::scoped_lock lock(mutex_);
  const auto write = newest(name, directory);
  if (write == writes_.crend()) return std::nullopt;
  // Copied under the lock, since the thread may remove the write as soon as it is released.
  return write->bytes;
}

bool WriteQueue::holds(std::string_view name, Directory directory) const {
  const std::scoped_lock lock(mutex_);
  return newest(name, directory) != writes_.crend();
}

// Never to be called from within `replace`: the write in hand stays queued until that returns, so
// the wait would not end.
void WriteQueue::drain() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return writes_.empty(); });
}

std::vector<WriteQueue::Failure> WriteQueue::takeFailures() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(failures_, {});
}

void WriteQueue::run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (true) {
    // Stopping still finishes what was asked for.
    changed_.wait(lock, stop, [this] { return !writes_.empty(); });
    // Only a stop gets here with nothing queued.
    if (writes_.empty()) return;
    // The reference holds while unlocked: push_back() on a deque does not move its elements, and
    // only this thread removes them.
    const Write& write = writes_.front();
    lock.unlock();
    std::optional<std::string> failure = replace_(write.name, write.bytes, write.directory);
    lock.lock();
    if (failure) {
      failures_.push_back({write.name, write.directory, std::move(*failure)});
      // Includes writes added while the first was being made. If a fails with b and c behind it,
      // three failures are kept, in that order.
      for (auto dropped = writes_.begin() + 1; dropped != writes_.end(); ++dropped) {
        failures_.push_back({dropped->name, dropped->directory,
                             dropped->name + " was not written, for a file before it failed"});
      }
      writes_.clear();
    } else {
      writes_.pop_front();
    }
    // Failures were stored under the same lock that emptied the queue, so takeFailures() after
    // drain() finds them.
    changed_.notify_all();
  }
}

}  // namespace vantoro
