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
class Files {
public:
  enum class Durability { synced, unsynced };

  Files(FileRoots roots, Log& log, Durability durability = Durability::synced);
  ~Files();

  /// For a library that opens the file itself. Empty for a name that would leave the directory.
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
  /// the old file is untouched. Writing what the file already holds costs only a read.
  [[nodiscard]] bool write(std::string_view name, std::string_view bytes,
                           Directory directory = Directory::documents);
  [[nodiscard]] bool copy(std::string_view from, Directory fromDirectory, std::string_view to,
                          Directory toDirectory = Directory::documents);
  /// Replaces `to` if it exists.
  [[nodiscard]] bool rename(std::string_view from, std::string_view to,
                            Directory directory = Directory::documents);
  /// True when the file is gone, also if it never was there.
  bool remove(std::string_view name, Directory directory = Directory::documents);

  /// Returns when every change so far is proof against a power cut. The platform flushes at suspend
  /// and exit.
  void flush();

  /// Asked before every change; false makes it fail as on a full disk. For tests.
  std::function<bool(const FileOperation&)> permit;

private:
  /// Runs `action` on the file's path if the change is allowed, and logs the error it gives.
  bool change(const FileOperation& operation,
              const std::function<std::error_code(const std::filesystem::path&)>& action);

  FileRoots roots_;
  Log& log_;
  std::unique_ptr<DiskSync> sync_;  ///< None when unsynced.
};

}  // namespace vantoro
