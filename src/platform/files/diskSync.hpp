#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/files/descriptor.hpp"

namespace vantoro {

/// Makes replaced files proof against a power cut on a thread of its own, so that the game does
/// not wait for the disk: each file's data, then the folder that holds its name. A pass starts when
/// the saves have paused, or at once when someone waits for it, so a burst of saves costs one pass
/// and a file saved many times in it is synced once.
class DiskSync {
public:
  DiskSync();

  /// Returns at once. The file may be gone by the time its turn comes; its folder is synced still.
  void add(const std::filesystem::path& file);
  /// Closes a file that has been replaced, after the next pass. Freeing the last of a file waits
  /// for the disk to finish writing it, and one that was saved a moment ago is still being written.
  void letGo(Descriptor replaced);
  /// Returns when all that was added before is on the disk, with the first error since the last
  /// wait, if there was one.
  std::error_code wait();

private:
  void run(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::set<std::filesystem::path> waiting_;
  std::vector<Descriptor> replaced_;
  std::uint64_t added_ = 0;   ///< How many adds there have been.
  std::uint64_t synced_ = 0;  ///< How many of those are on the disk.
  int waiters_ = 0;
  std::error_code error_;
  /// Last, so that it starts on the rest and is stopped and joined before it goes. It finishes
  /// what was asked for first.
  std::jthread thread_;
};

}  // namespace vantoro
