/*
 * Reads and replaces whole files through descriptors, and makes private folders. A replacement is
 * written in full to a draft in the same folder and then renamed over the target, so that a reader
 * finds either the old contents or the new. Failures come back as error codes or empty results.
 */
#include "platform/files/diskFile.hpp"

#include <sys/stat.h>

#include <cstdlib>

#include "platform/files/descriptor.hpp"

namespace vantoro {
namespace {

namespace fs = std::filesystem;

std::error_code writeWhole(const fs::path& path, std::string_view bytes, bool shouldSync) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (!file) return lastSystemError();
  while (!bytes.empty()) {
    // May take fewer bytes than offered, or be interrupted by a signal, so the loop carries on
    // with the rest.
    const ssize_t count = ::write(file.number(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return lastSystemError();
    if (count > 0) bytes.remove_prefix(count);
  }
  // Comes before the caller's rename, so that the new name does not reach the disk ahead of its
  // data.
  if (shouldSync && ::fdatasync(file.number()) != 0) return lastSystemError();
  return {};
}

}  // namespace

std::optional<std::string> readDiskFile(const fs::path& path) {
  return readDiskFile(openDiskFile(path));
}

Descriptor openDiskFile(const fs::path& path) {
  // Without O_NONBLOCK, opening a pipe would wait for its writer.
  return {path, O_RDONLY | O_NONBLOCK};
}

std::optional<std::string> readDiskFile(const Descriptor& file) {
  // Asks the open descriptor and not the path, so that the check and the reading concern the same
  // file.
  struct stat status {};
  if (!file || ::fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode)) return {};

  // An empty file gives an empty string, not nothing. One that grows meanwhile is read up to this
  // size; one that shrinks ends the loop early and is cut below.
  std::string bytes(status.st_size, '\0');
  std::size_t size = 0;
  while (size < bytes.size()) {
    // Leaves the descriptor's own position alone, so a file kept open can be read again from the
    // start.
    const ssize_t count = ::pread(file.number(), &bytes[size], bytes.size() - size, size);
    if (count == 0) break;
    if (count < 0 && errno != EINTR) return {};
    if (count > 0) size += count;
  }
  bytes.resize(size);
  return bytes;
}

fs::path draftPath(const fs::path& path) {
  // One name for each file, so that what a crash leaves behind is reused and does not pile up.
  return path.parent_path() / ("." + path.filename().string() + ".new");
}

std::error_code replaceDiskFile(const fs::path& path, std::string_view bytes, bool shouldSync) {
  const fs::path draft = draftPath(path);
  std::error_code error = writeWhole(draft, bytes, shouldSync);
  if (!error) fs::rename(draft, path, error);
  if (error) ::unlink(draft.c_str());
  return error;
}

std::error_code makePrivateFolders(const fs::path& path) {
  std::error_code error;
  // An existing folder or an empty path, which is where a relative one runs out, ends the
  // recursion.
  if (path.empty() || fs::is_directory(path, error)) return {};
  if (error = makePrivateFolders(path.parent_path()); error) return error;
  if (::mkdir(path.c_str(), S_IRWXU) == 0) return {};
  const std::error_code failure = lastSystemError();
  // Someone else may have made the folder since the check above, which counts as success.
  return fs::is_directory(path, error) ? std::error_code() : failure;
}

TemporaryFolder::TemporaryFolder() {
  std::error_code error;
  std::string pattern = fs::temp_directory_path(error) / "vantoro-XXXXXX";
  // mkdtemp() writes the name it chose over the X's, in place.
  if (!error && ::mkdtemp(pattern.data())) path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

}  // namespace vantoro
