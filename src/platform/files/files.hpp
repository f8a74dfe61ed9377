#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/directory.hpp"
#include "platform/files/fileNames.hpp"

namespace vantoro {

class DiskSync;
class Log;
class WriteQueue;

/// Where the three directories are. All must exist.
struct FileRoots {
  std::filesystem::path resources;
  std::filesystem::path documents;
  std::filesystem::path temporary;
  /// Looked in before `resources`, to replace or add a few files. May be empty.
  std::filesystem::path resourceOverlay;
};

/// A change that is about to be made on disk.
struct FileOperation {
  enum class Kind { write, rename, remove };

  Kind kind;
  std::string_view name;  ///< For a rename, the new name.
  Directory directory;
};

/// The game's files. A name is relative to its directory and may lead into folders
/// ("images/logo.png"); one that would leave the directory names no file. Check a name that came
/// from outside with isPlainFileName() all the same, or it may replace another of our files.
///
/// A file is replaced whole or not at all: it is written under another name and renamed before the
/// call returns, so a game that is stopped dead finds the old file or the new one. Waiting for the
/// disk would cost about a millisecond a file, so what changed in the documents directory is synced
/// on a thread of its own once the saves pause, and flush() waits for that. Until then a power cut
/// may take the latest changes back and, on a file system that does not write a renamed file's data
/// before the rename, leave a file replaced since the last sync empty. Failures are logged.
///
/// The game's writes are queued: a thread of their own replaces the files one after the other in
/// the order written, and until then reading, or asking whether a file exists, gives its new bytes.
/// Whatever else touches the files (a path, a list, a rename, a removal, a flush) waits for the
/// queue first. A failed write, and any queued behind it, which it drops, are logged on a later
/// call, and told by takeFailedWrites(); one whose outcome the caller must know is writeNow().
class Files {
public:
  enum class Durability { synced, unsynced };
  enum class Writing { queued, inPlace };

  Files(FileRoots roots, Log& log, Durability durability = Durability::synced,
        Writing writing = Writing::queued);
  ~Files();

  /// For a library that opens the file itself, once it is written. Empty for a name that would
  /// leave the directory.
  std::filesystem::path path(std::string_view name,
                             Directory directory = Directory::documents) const;

  bool exists(std::string_view name, Directory directory = Directory::documents) const;
  /// The whole file; nothing when it is absent or cannot be read.
  std::optional<std::string> read(std::string_view name,
                                  Directory directory = Directory::documents) const;
  /// The names of the files in a folder, sorted, without the folder.
  std::vector<std::string> list(Directory directory = Directory::documents,
                                std::string_view folder = {}) const;

  /// Makes or replaces a file that only its owner can read, with any folders on the way. On false
  /// the old file is untouched; a queued write is false only for a name that is not the game's to
  /// write. Writing what the file already holds costs only a read.
  [[nodiscard]] bool write(std::string_view name, std::string_view bytes,
                           Directory directory = Directory::documents);
  /// The same, made before it returns, after what is queued: false whenever the file was not
  /// written.
  [[nodiscard]] bool writeNow(std::string_view name, std::string_view bytes,
                              Directory directory = Directory::documents);
  /// The documents that write() did not write since the last call, as on a full disk, each once,
  /// oldest first; the old file is still there. Asks without waiting for the queue.
  std::vector<std::string> takeFailedWrites();
  [[nodiscard]] bool copy(std::string_view from, Directory fromDirectory, std::string_view to,
                          Directory toDirectory = Directory::documents);
  /// Replaces `to` if it exists.
  [[nodiscard]] bool rename(std::string_view from, std::string_view to,
                            Directory directory = Directory::documents);
  /// True when the file is gone, also if it never was there.
  bool remove(std::string_view name, Directory directory = Directory::documents);

  /// Returns when every change so far is proof against a power cut. The platform flushes at suspend
  /// and exit, after which the game may be stopped dead at any moment: so from then on each write
  /// is made before it returns, until queueWrites().
  void flush();
  /// Queues the writes again; the platform does so as it steps.
  void queueWrites() { isWritingInPlace_ = false; }

  /// Asked before every change, for a queued write on the queue's thread; false makes it fail as
  /// on a full disk. For tests.
  std::function<bool(const FileOperation&)> permit;

private:
  std::filesystem::path locate(std::string_view name, Directory directory) const;
  /// Waits for the queue, and logs what failed in it.
  void settle() const;
  /// Logs what has failed in the queue so far, and keeps the names.
  void collectFailures() const;
  void noteFailure(std::string_view name, Directory directory, const std::string& reason) const;
  /// Writes the file now; the reason when it could not.
  std::optional<std::string> replace(std::string_view name, std::string_view bytes,
                                     Directory directory);
  /// Runs `action` on the file's path if the change is allowed, and logs the error it gives.
  bool change(const FileOperation& operation,
              const std::function<std::error_code(const std::filesystem::path&)>& action);
  /// The same, but gives the error instead of logging it.
  std::optional<std::string> attempt(
      const FileOperation& operation,
      const std::function<std::error_code(const std::filesystem::path&)>& action);

  FileRoots roots_;
  Log& log_;
  std::unique_ptr<DiskSync> sync_;     ///< None when unsynced.
  std::unique_ptr<WriteQueue> queue_;  ///< None when writing in place. Goes first.
  bool isWritingInPlace_ = false;      ///< Since a flush.
  mutable std::vector<std::string> failedWrites_;
};

}  // namespace vantoro
