#include "platform/audio/soundClip.hpp"

#include <sndfile.h>

#include <algorithm>
#include <limits>

#include "platform/core/cHandle.hpp"

namespace vantoro {
namespace {

using SoundFile = CHandle<SNDFILE, sf_close>;

constexpr sf_count_t longestClipSeconds = 600;

/// Null for what is not a mono or stereo sound of a sane length.
SoundFile open(const std::filesystem::path& path, SF_INFO& info) {
  SoundFile file(sf_open(path.c_str(), SFM_READ, &info));
  const bool isPlayable = file && info.samplerate > 0 && info.channels <= 2 &&
                          info.frames <= longestClipSeconds * info.samplerate;
  return isPlayable ? std::move(file) : nullptr;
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
  const SoundFile file = open(path_, info);
  if (!file) return {};

  // Lossy sound may overshoot full scale, which reading it as integers would wrap into clicks.
  std::vector<float> levels(info.frames * info.channels);
  levels.resize(sf_read_float(file.get(), levels.data(), std::ssize(levels)));
  Samples samples{.channels = info.channels, .rate = info.samplerate};
  samples.values.reserve(levels.size());
  for (const float level : levels) {
    samples.values.push_back(static_cast<std::int16_t>(std::clamp(level, -1.0F, 1.0F) *
                                                       std::numeric_limits<std::int16_t>::max()));
  }
  return samples;
}

}  // namespace vantoro
