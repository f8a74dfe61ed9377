/*
 * Turns names into paths in the resources, documents and temporary directories, and reads, lists
 * and changes the files there. Changes go through attempt(), which checks them, runs them and
 * hands changed documents to the disk sync. The game's writes normally get there by way of the
 * queue, whose thread calls replace(). Listing, renaming, removing and writing at once settle()
 * the queue first, so that changes land in the order they were asked for. What runs on the queue's
 * thread returns the reason of a failure, and the logging is left to the thread that calls in.
 */
#include "platform/files/files.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

#include "platform/core/log.hpp"
#include "platform/files/diskFile.hpp"
#include "platform/files/diskSync.hpp"
#include "platform/files/writeQueue.hpp"

namespace vantoro {
namespace {

namespace fs = std::filesystem;

// Refuses an absolute name and ".." as a whole component: "a/../b" fails, "a..b" passes. An empty
// name passes, which is how list() reaches the directory itself. A zero byte would end the name
// early in the system's calls.
bool staysInside(std::string_view name) {
  if (name.find('\0') != std::string_view::npos) return false;
  const fs::path path(name);
  return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

bool isFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

// A folder that cannot be opened adds nothing, and an error on the way ends the walk with the
// names found so far. The set sorts them and keeps a name that is in both resource roots once.
void collectNames(const fs::path& folder, std::set<std::string>& names) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename();
    if (!name.starts_with('.') && isFile(entry->path())) names.insert(name);
  }
}

}  // namespace

// The queue's thread can call replace() as soon as there is a write, so what that uses (`permit`,
// roots_, sync_) is declared ahead of queue_.
Files::Files(FileRoots roots, Log& log, Durability durability, Writing writing)
    : roots_(std::move(roots)),
      log_(log),
      sync_(durability == Durability::synced ? std::make_unique<DiskSync>() : nullptr),
      queue_(writing == Writing::queued
                 ? std::make_unique<WriteQueue>(
                       [this](std::string_view name, std::string_view bytes, Directory directory) {
                         return replace(name, bytes, directory);
                       })
                 : nullptr) {}

// Logs the last failures, then ends the queue's thread while the sync it hands files to still
// exists.
Files::~Files() {
  settle();
  queue_.reset();
}

void Files::settle() const {
  if (!queue_) return;
  queue_->drain();
  collectFailures();
}

void Files::collectFailures() const {
  if (!queue_) return;
  for (const WriteQueue::Failure& failure : queue_->takeFailures()) {
    noteFailure(failure.name, failure.directory, failure.reason);
  }
}

// Only documents are kept for takeFailedWrites(), each once: failures of a, b and a again leave a,
// b.
void Files::noteFailure(std::string_view name, Directory directory,
                        const std::string& reason) const {
  log_.write(reason);
  if (directory == Directory::documents &&
      std::ranges::find(failedWrites_, name) == failedWrites_.end()) {
    failedWrites_.emplace_back(name);
  }
}

std::vector<std::string> Files::takeFailedWrites() {
  collectFailures();
  return std::exchange(failedWrites_, {});
}

fs::path Files::path(std::string_view name, Directory directory) const {
  // Whoever asks for the path opens the file himself, past the queue.
  if (queue_ && queue_->holds(name, directory)) settle();
  return locate(name, directory);
}

// Does not ask the queue, so the queue's thread can use it; path() could make that thread wait for
// itself. A refused name gives an empty path, which attempt() turns away for having no file name.
// Only a regular file counts in the overlay, so a folder normally resolves to `resources`.
fs::path Files::locate(std::string_view name, Directory directory) const {
  if (!staysInside(name)) return {};
  if (directory == Directory::documents) return roots_.documents / name;
  if (directory == Directory::temporary) return roots_.temporary / name;
  const bool isOverlaid = !roots_.resourceOverlay.empty() && isFile(roots_.resourceOverlay / name);
  return (isOverlaid ? roots_.resourceOverlay : roots_.resources) / name;
}

bool Files::exists(std::string_view name, Directory directory) const {
  if (queue_ && queue_->holds(name, directory)) return true;
  return isFile(locate(name, directory));
}

std::optional<std::string> Files::read(std::string_view name, Directory directory) const {
  if (queue_) {
    // The queue is asked before the disk. A write leaves it only after the file was replaced or
    // the write failed, so the new bytes are not missed in between.
    if (auto bytes = queue_->queued(name, directory)) return bytes;
  }
  return readDiskFile(locate(name, directory));
}

std::vector<std::string> Files::list(Directory directory, std::string_view folder) const {
  if (!staysInside(folder)) return {};
  settle();
  std::set<std::string> names;
  collectNames(locate(folder, directory), names);
  if (directory == Directory::resources && !roots_.resourceOverlay.empty()) {
    // locate() gave the folder under `resources`, so the overlay's files are added here.
    collectNames(roots_.resourceOverlay / folder, names);
  }
  return {names.begin(), names.end()};
}

bool Files::write(std::string_view name, std::string_view bytes, Directory directory) {
  // flush() has emptied the queue before it sets the flag, so a write made here cannot overtake an
  // older one.
  if (!queue_ || isWritingInPlace_) {
    const std::optional<std::string> failure = replace(name, bytes, directory);
    if (failure) noteFailure(name, directory, *failure);
    return !failure;
  }
  // attempt() refuses these as well, but on the queue's thread, too late for the result of this
  // call.
  if (!locate(name, directory).has_filename() || directory == Directory::resources) {
    log_.write(fmt::format("cannot change {:?}: {}", name, "not a file of the game's own"));
    return false;
  }
  collectFailures();
  queue_->add(std::string(name), std::string(bytes), directory);
  return true;
}

bool Files::writeNow(std::string_view name, std::string_view bytes, Directory directory) {
  // Without this, an older write of the same file still in the queue would land later and undo
  // this one.
  settle();
  const std::optional<std::string> failure = replace(name, bytes, directory);
  if (failure) log_.write(*failure);
  return !failure;
}

std::optional<std::string> Files::replace(std::string_view name, std::string_view bytes,
                                          Directory directory) {
  // Held open so that replacing the file does not free its data here; letGo() leaves that to the
  // sync's thread.
  Descriptor old = openDiskFile(locate(name, directory));
  // Equal bytes count as written, without asking `permit` or giving the sync anything to do.
  if (readDiskFile(old) == bytes) return std::nullopt;
  std::optional<std::string> failure =
      attempt({FileOperation::Kind::write, name, directory}, [&](const fs::path& file) {
        const std::error_code error = makePrivateFolders(file.parent_path());
        return error ? error : replaceDiskFile(file, bytes, /*shouldSync=*/false);
      });
  if (old && sync_) sync_->letGo(std::move(old));
  return failure;
}

// Reads through the queue, so a source that is still queued is copied with its new bytes. True may
// mean only that the copy is queued in turn.
bool Files::copy(std::string_view from, Directory fromDirectory, std::string_view to,
                 Directory toDirectory) {
  const auto bytes = read(from, fromDirectory);
  return bytes && write(to, *bytes, toDirectory);
}

bool Files::rename(std::string_view from, std::string_view to, Directory directory) {
  // A write of `from` left in the queue would make the old name again after the rename.
  settle();
  if (!exists(from, directory)) return false;
  return change({FileOperation::Kind::rename, to, directory}, [&](const fs::path& file) {
    std::error_code error = makePrivateFolders(file.parent_path());
    if (!error) fs::rename(locate(from, directory), file, error);
    return error;
  });
}

bool Files::remove(std::string_view name, Directory directory) {
  // A write still queued would bring the file back after its removal.
  settle();
  if (!exists(name, directory)) return true;
  return change({FileOperation::Kind::remove, name, directory}, [](const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    return error;
  });
}

void Files::flush() {
  // The order counts: the queue's writes add their files to the sync, and wait() covers only what
  // was added before it.
  settle();
  isWritingInPlace_ = true;
  if (!sync_) return;
  if (const std::error_code error = sync_->wait()) {
    log_.write(fmt::format("cannot keep the saves safe on the disk: {}", error.message()));
  }
}

bool Files::change(const FileOperation& operation,
                   const std::function<std::error_code(const fs::path&)>& action) {
  const std::optional<std::string> failure = attempt(operation, action);
  if (failure) log_.write(*failure);
  return !failure;
}

std::optional<std::string> Files::attempt(
    const FileOperation& operation, const std::function<std::error_code(const fs::path&)>& action) {
  const fs::path file = locate(operation.name, operation.directory);
  std::error_code error;
  // `permit` is asked last, so it sees only changes that have a file name and a directory that may
  // be written. "images/" has no file name and ends as an invalid argument.
  if (!file.has_filename()) {
    error = std::make_error_code(std::errc::invalid_argument);
  } else if (operation.directory == Directory::resources) {
    error = std::make_error_code(std::errc::read_only_file_system);
  } else if (permit && !permit(operation)) {
    error = std::make_error_code(std::errc::no_space_on_device);
  } else {
    error = action(file);
  }
  if (error) return fmt::format("cannot change {:?}: {}", operation.name, error.message());
  // Added only after the change succeeded, so that the sync finds the new file under its name.
  // Temporary files are not synced.
  if (sync_ && operation.directory == Directory::documents) sync_->add(file);
  return std::nullopt;
}

}  // namespace vantoro
