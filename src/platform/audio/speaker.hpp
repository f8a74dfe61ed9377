#pragma once

#include <memory>

#include "platform/audio/soundClip.hpp"

namespace vantoro {

/// What makes Audio's channels heard. No call may wait for the device or for a decoder.
class Speaker {
public:
  virtual ~Speaker() = default;

  /// The clip will be played some time.
  virtual void prepare(const std::shared_ptr<const SoundClip>& clip) = 0;
  /// Replaces whatever the channel plays. `loops` as in PlayOptions.
  virtual void play(int channel, const std::shared_ptr<const SoundClip>& clip, int loops,
                    double volume, double pitch) = 0;
  virtual void adjust(int channel, double volume, double pitch) = 0;
  virtual void stop(int channel) = 0;
  virtual void setPaused(bool isPaused) = 0;
};

/// The machine's sound device, opened in the background. With none, it stays silent.
std::unique_ptr<Speaker> openSystemSpeaker();

}  // namespace vantoro
