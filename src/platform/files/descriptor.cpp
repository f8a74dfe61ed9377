#include "platform/files/descriptor.hpp"

#include <dirent.h>

#include <charconv>
#include <string_view>

namespace vantoro {

void keepDescriptorsFromChildren() {
  // One call marks them all where the kernel can; the network thread does this at every turn.
  if (close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
  DIR* folder = opendir("/proc/self/fd");
  if (folder == nullptr) return;
  while (const dirent* entry = readdir(folder)) {
    const std::string_view name = entry->d_name;
    int number = -1;
    if (std::from_chars(name.data(), name.data() + name.size(), number).ptr !=
            name.data() + name.size() ||
        number <= STDERR_FILENO || number == dirfd(folder)) {
      continue;
    }
    const int flags = fcntl(number, F_GETFD);
    if (flags >= 0 && (flags & FD_CLOEXEC) == 0) fcntl(number, F_SETFD, flags | FD_CLOEXEC);
  }
  closedir(folder);
}

}  // namespace vantoro
