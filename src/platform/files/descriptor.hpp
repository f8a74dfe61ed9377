#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace vantoro {

/// An open file or folder of the operating system. A file that it makes is for its owner alone.
class Descriptor {
public:
  Descriptor(const std::filesystem::path& path, int flags)
      : number_(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  ~Descriptor() {
    if (*this) ::close(number_);
  }

  explicit operator bool() const { return number_ >= 0; }
  int number() const { return number_; }

private:
  int number_;
};

/// Marks every descriptor that the process holds, beyond the standard three, as closed when a
/// program is started, so that the programs that the game starts (the web engine's, a browser)
/// inherit none of them. For what libraries open for themselves without that mark; what the game
/// opens carries it from the start.
void keepDescriptorsFromChildren();

/// Why the last system call failed.
inline std::error_code lastSystemError() {
  return {errno, std::generic_category()};
}

}  // namespace vantoro
