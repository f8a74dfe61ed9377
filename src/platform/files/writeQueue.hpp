#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/files/directory.hpp"

namespace vantoro {

/// Replaces files on a thread of its own, one after the other in the order asked for, so that a
/// frame that saves does not wait for the disk. Until its turn has come and gone a file's new
/// bytes are what it holds for whoever asks.
///
/// A write that fails drops those queued behind it, so the disk always holds the writes up to some
/// point, as a stop there would leave it: a file never tells of one that came before it and failed.
class WriteQueue {
public:
  /// Replaces the file; false on a failure, with the reason.
  using Replace = std::function<std::optional<std::string>(
      std::string_view name, std::string_view bytes, Directory directory)>;

  /// A write that failed, or was dropped behind one that did.
  struct Failure {
    std::string name;
    Directory directory;
    std::string reason;
  };

  explicit WriteQueue(Replace replace);
  /// Finishes what is queued.
  ~WriteQueue();
  WriteQueue(const WriteQueue&) = delete;
  WriteQueue& operator=(const WriteQueue&) = delete;

  void add(std::string name, std::string bytes, Directory directory);
  /// The newest bytes queued for the file, if any are still to be written.
  std::optional<std::string> queued(std::string_view name, Directory directory) const;
  /// Whether any bytes are still to be written to the file.
  bool holds(std::string_view name, Directory directory) const;
  /// Returns once everything queued before is written or dropped.
  void drain();
  /// The failures since the last call, oldest first.
  std::vector<Failure> takeFailures();

private:
  struct Write {
    std::string name;
    std::string bytes;
    Directory directory;
  };

  void run(const std::stop_token& stop);
  /// The newest write queued for the file, or the end; with the lock held.
  std::deque<Write>::const_reverse_iterator newest(std::string_view name,
                                                   Directory directory) const;

  Replace replace_;
  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  /// The one in hand stays first until it is done.
  std::deque<Write> writes_;
  std::vector<Failure> failures_;
  /// Last, so that it starts on the rest and is stopped and joined before it goes.
  std::jthread thread_;
};

}  // namespace vantoro
