#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/time.hpp"

namespace vantoro {

/// Decoded sound, its channels interleaved.
struct Samples {
  std::vector<std::int16_t> values;
  int channels = 0;
  int rate = 0;
};

/// A sound file, shared by Audio and its speaker's thread. One that cannot be decoded is empty.
class SoundClip {
public:
  SoundClip(std::string file, std::filesystem::path path)
      : file_(std::move(file)), path_(std::move(path)) {}

  const std::string& file() const { return file_; }
  /// The first call, which the speaker makes ahead of time, reads the file's header.
  Milliseconds duration() const;
  Samples decode() const;

private:
  std::string file_;
  std::filesystem::path path_;
  mutable std::once_flag isMeasured_;
  mutable Milliseconds duration_{};
};

}  // namespace vantoro
