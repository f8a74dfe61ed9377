#include "platform/files/diskSync.hpp"

#include <chrono>

namespace vantoro {
namespace {

namespace fs = std::filesystem;

/// How long the saves must have paused before a pass. Syncing while the game is still replacing
/// files makes each replacement dearer.
constexpr std::chrono::milliseconds quietTime{100};

/// The first error of the pass, if any.
std::error_code syncAll(const std::set<fs::path>& files) {
  std::error_code error;
  const auto note = [&error](bool isDone) {
    if (!isDone && !error) error = lastSystemError();
  };
  std::set<fs::path> folders;
  for (const fs::path& path : files) {
    // A name that was removed or renamed away since has no data left to sync.
    if (const Descriptor file(path, O_RDONLY | O_NOFOLLOW); file) {
      note(::fdatasync(file.number()) == 0);
    } else {
      note(errno == ENOENT);
    }
    folders.insert(path.parent_path());
  }
  for (const fs::path& path : folders) {
    const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
    note(folder && ::fsync(folder.number()) == 0);
  }
  return error;
}

}  // namespace

DiskSync::DiskSync() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

void DiskSync::add(const fs::path& file) {
  {
    const std::scoped_lock lock(mutex_);
    waiting_.insert(file);
    ++added_;
  }
  changed_.notify_all();
}

void DiskSync::letGo(Descriptor replaced) {
  {
    const std::scoped_lock lock(mutex_);
    replaced_.push_back(std::move(replaced));
  }
  changed_.notify_all();
}

std::error_code DiskSync::wait() {
  std::unique_lock lock(mutex_);
  const std::uint64_t due = added_;
  ++waiters_;
  changed_.notify_all();
  changed_.wait(lock, [&] { return synced_ >= due; });
  --waiters_;
  return std::exchange(error_, {});
}

void DiskSync::run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (true) {
    // Stopping still finishes what was asked for.
    changed_.wait(lock, stop, [this] { return !waiting_.empty() || !replaced_.empty(); });
    if (waiting_.empty() && replaced_.empty()) return;
    for (std::uint64_t seen = 0; seen != added_ && waiters_ == 0 && !stop.stop_requested();) {
      seen = added_;
      changed_.wait_for(lock, stop, quietTime, [&] { return added_ != seen || waiters_ > 0; });
    }
    const std::set<fs::path> files = std::exchange(waiting_, {});
    std::vector<Descriptor> replaced = std::exchange(replaced_, {});
    const std::uint64_t taken = added_;
    lock.unlock();
    const std::error_code error = syncAll(files);
    replaced.clear();
    lock.lock();
    if (error && !error_) error_ = error;
    synced_ = taken;
    changed_.notify_all();
  }
}

}  // namespace vantoro
