#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/files/descriptor.hpp"

namespace vantoro {

// Whole files by their paths. The game itself goes through Files.

/// Nothing for what is not a readable, ordinary file.
std::optional<std::string> readDiskFile(const std::filesystem::path& path);
/// For reading a file that is to be kept open.
Descriptor openDiskFile(const std::filesystem::path& path);
/// Nothing for what is not a readable, ordinary file. Reads from the start.
std::optional<std::string> readDiskFile(const Descriptor& file);

/// Where replaceDiskFile() writes the file's new contents before it renames them into place. A
/// stop that comes first leaves it there, beside the old file; the next replacement starts it
/// afresh, and a name that begins with a dot is never one of the game's files.
std::filesystem::path draftPath(const std::filesystem::path& path);

/// Writes beside the file and renames, so that on an error the old file is as it was.
std::error_code replaceDiskFile(const std::filesystem::path& path, std::string_view bytes,
                                bool shouldSync);

/// Makes the folder and those above it that are missing, each for its owner alone.
std::error_code makePrivateFolders(const std::filesystem::path& path);

/// A new private folder among the system's temporary files, removed with all it holds.
class TemporaryFolder {
public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  /// Empty when none could be made.
  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

}  // namespace vantoro
