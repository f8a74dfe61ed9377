#include "platform/audio/soundClip.hpp"

#include <sndfile.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/core/cHandle.hpp"
#include "platform/files/diskFile.hpp"

namespace vantoro {
namespace {

/// A sound file, opened here rather than by the library, so that its descriptor is not handed to
/// the programs that the game starts.
class SoundFile {
public:
  SoundFile(const std::filesystem::path& path, SF_INFO& info)
      : descriptor_(openDiskFile(path)),
        sound_(descriptor_ ? sf_open_fd(descriptor_.number(), SFM_READ, &info, SF_FALSE)
                           : nullptr) {}

  SNDFILE* get() const { return sound_.get(); }
  explicit operator bool() const { return sound_ != nullptr; }

private:
  Descriptor descriptor_;
  CHandle<SNDFILE, sf_close> sound_;
};

constexpr sf_count_t longestClipSeconds = 600;

/// Nothing for what is not a mono or stereo sound of a sane length.
std::optional<SoundFile> open(const std::filesystem::path& path, SF_INFO& info) {
  std::optional<SoundFile> file(std::in_place, path, info);
  const bool isPlayable = *file && info.samplerate > 0 && info.channels <= 2 &&
                          info.frames <= longestClipSeconds * info.samplerate;
  if (!isPlayable) file.reset();
  return file;
}

}  // namespace

Milliseconds SoundClip::duration() const {
  std::call_once(isMeasured_, [this] {
    SF_INFO info{};
    if (open(path_, info)) duration_ = Milliseconds(Seconds(info.frames)) / info.samplerate;
  });
  return duration_;
}

Samples SoundClip::decode() const {
  SF_INFO info{};
  const std::optional<SoundFile> file = open(path_, info);
  if (!file) return {};

  // Lossy sound may overshoot full scale, which reading it as integers would wrap into clicks.
  std::vector<float> levels(info.frames * info.channels);
  levels.resize(sf_read_float(file->get(), levels.data(), std::ssize(levels)));
  Samples samples{.channels = info.channels, .rate = info.samplerate};
  samples.values.reserve(levels.size());
  for (const float level : levels) {
    samples.values.push_back(static_cast<std::int16_t>(std::clamp(level, -1.0F, 1.0F) *
                                                       std::numeric_limits<std::int16_t>::max()));
  }
  return samples;
}

}  // namespace vantoro
