#include "platform/files/descriptor.hpp"

#include <dirent.h>

#include <charconv>
#include <string_view>

namespace vantoro {

void keepDescriptorsFromChildren() {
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
