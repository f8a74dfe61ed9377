#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/numbered.hpp"
#include "platform/core/signal.hpp"
#include "platform/core/time.hpp"

namespace vantoro {

class Files;
class Log;
class Speaker;
class SoundClip;

/// A loaded sound; cheap to copy. Its memory is released with the last copy that is not playing.
class SoundHandle {
public:
  /// False for an empty handle and for a sound that is missing. Those play nothing.
  explicit operator bool() const { return clip_ != nullptr; }
  std::string_view file() const;
  Milliseconds duration() const;

private:
  friend class Audio;
  std::shared_ptr<SoundClip> clip_;
};

struct PlayOptions {
  static constexpr int endless = -1;

  int channel = 0;  ///< From 1; 0 takes a free one. A busy channel plays nothing new.
  int loops = 0;    ///< Repeats after the first time, or `endless`.
  double volume = 1;
  double pitch = 1;
  /// Told, in a later frame, whether the sound reached its end or was stopped. Guard it.
  std::function<void(bool hasCompleted)> onComplete;
};

/// One playing of a sound. Once that has ended it refers to nothing, whatever its channel plays.
struct Playback {
  int channel = 0;
  std::uint64_t serial = 0;
};

/// Sounds on numbered channels. They end by game time, so the game runs the same with a speaker
/// and without one.
class Audio {
public:
  static constexpr int channelCount = 32;

  /// With no speaker all is silent.
  Audio(Files& files, Log& log, std::unique_ptr<Speaker> speaker);
  ~Audio();

  /// An Ogg, MP3 or WAV file of the resources; a missing one is logged as missing content. This
  /// returns at once, and the sound is decoded in the background.
  SoundHandle load(std::string_view file);

  /// Nothing when the handle is empty or no channel is free.
  std::optional<Playback> play(const SoundHandle& sound, PlayOptions options = {});
  bool isPlaying(const Playback& playback) const;
  void setPitch(const Playback& playback, double pitch);
  void stop(const Playback& playback);

  bool isChannelPlaying(int channel) const;
  std::optional<int> findFreeChannel() const;
  void stopChannel(int channel);

  /// A sound began.
  Signal<std::string_view /*file*/, const PlayOptions&> started;

  // For the platform.

  void advance(Milliseconds delta);
  void setSuspended(bool isSuspended);

private:
  struct Channel {
    std::shared_ptr<SoundClip> clip;
    std::uint64_t serial = 0;
    Milliseconds played{};
    PlayOptions options;
  };

  void adjust(int channel);
  void finish(int channel, bool hasCompleted);

  Files& files_;
  Log& log_;
  std::unique_ptr<Speaker> speaker_;
  Numbered<Channel> channels_;
  std::uint64_t serial_ = 0;
  std::vector<std::function<void()>> completions_;
};

}  // namespace vantoro
