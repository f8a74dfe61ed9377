/*
 * Keeps the state of numbered sound channels by game time and passes changes on to the speaker, if
 * there is one. play() fills a channel, advance() counts its time, and finish() empties it,
 * whether the sound ran out or stopChannel() cut it short. Callbacks are not run on the spot:
 * finish() queues them in completions_, and advance() runs them after its loop.
 */
#include "platform/audio/audio.hpp"

#include <algorithm>

#include "platform/audio/speaker.hpp"
#include "platform/core/log.hpp"
#include "platform/files/files.hpp"

namespace vantoro {
namespace {

/// A pitch of nothing would hold its channel for ever.
constexpr double lowestPitch = 0.05;

}  // namespace

std::string_view SoundHandle::file() const {
  return clip_ ? std::string_view(clip_->file()) : std::string_view();
}

Milliseconds SoundHandle::duration() const {
  return clip_ ? clip_->duration() : Milliseconds();
}

Audio::Audio(Files& files, Log& log, std::unique_ptr<Speaker> speaker)
    : files_(files), log_(log), speaker_(std::move(speaker)), channels_(channelCount) {}

Audio::~Audio() = default;

SoundHandle Audio::load(std::string_view file) {
  SoundHandle sound;
  if (!files_.exists(file, Directory::resources)) {
    log_.missingContent("sound", file);
    return sound;
  }
  sound.clip_ =
      std::make_shared<SoundClip>(std::string(file), files_.path(file, Directory::resources));
  if (speaker_) speaker_->prepare(sound.clip_);
  return sound;
}

std::optional<Playback> Audio::play(const SoundHandle& sound, PlayOptions options) {
  // With no free channel the number becomes 0, which is no channel, so the next check turns the
  // request down.
  const int number = options.channel != 0 ? options.channel : findFreeChannel().value_or(0);
  if (!sound || !channels_.has(number) || isChannelPlaying(number)) return {};
  // A sound without length is logged but still takes its channel. Unless it is endless, the next
  // advance() ends it as completed.
  if (sound.duration() == Milliseconds()) log_.missingContent("playable sound", sound.file());

  options.pitch = std::max(options.pitch, lowestPitch);
  // Serials start at 1, so a default Playback, with serial 0, matches no sound.
  const Playback playback{number, ++serial_};
  channels_[number] = {sound.clip_, playback.serial, {}, options};
  if (speaker_) speaker_->play(number, sound.clip_, options.loops, options.volume, options.pitch);
  started.emit(sound.file(), options);
  return playback;
}

bool Audio::isPlaying(const Playback& playback) const {
  // The channel check comes first because it also covers numbers out of range, which must not be
  // used as an index.
  return isChannelPlaying(playback.channel) &&
         channels_[playback.channel].serial == playback.serial;
}

void Audio::setPitch(const Playback& playback, double pitch) {
  if (!isPlaying(playback)) return;
  // Time already played stays as counted; the new pitch applies from the next advance().
  channels_[playback.channel].options.pitch = std::max(pitch, lowestPitch);
  adjust(playback.channel);
}

void Audio::adjust(int channel) {
  const PlayOptions& options = channels_[channel].options;
  if (speaker_) speaker_->adjust(channel, options.volume, options.pitch);
}

void Audio::stop(const Playback& playback) {
  if (isPlaying(playback)) stopChannel(playback.channel);
}

bool Audio::isChannelPlaying(int channel) const {
  return channels_.has(channel) && channels_[channel].clip;
}

std::optional<int> Audio::findFreeChannel() const {
  // From the top, which leaves the low numbers to callers that choose their channel.
  for (int channel = channelCount; channel >= 1; --channel) {
    if (!isChannelPlaying(channel)) return channel;
  }
  return {};
}

void Audio::stopChannel(int channel) {
  if (!isChannelPlaying(channel)) return;
  if (speaker_) speaker_->stop(channel);
  finish(channel, false);
}

void Audio::advance(Milliseconds delta) {
  int number = 0;
  for (Channel& channel : channels_) {
    ++number;
    // An endless sound has no length to reach and leaves its channel only through a stop.
    if (!channel.clip || channel.options.loops < 0) continue;
    channel.played += delta * channel.options.pitch;
    // A sound of 2000 ms with two loops has a length of 6000 ms. At pitch 2 its time counts
    // double, so it ends after 3000 ms.
    const Milliseconds length = channel.clip->duration() * (channel.options.loops + 1.0);
    if (channel.played + timeTolerance >= length) finish(number, true);
  }
  // The list is taken out before it is run. A callback that stops another sound adds to the
  // emptied list, and that completion waits for the next advance().
  for (const auto& completion : std::exchange(completions_, {})) completion();
}

void Audio::setSuspended(bool isSuspended) {
  if (speaker_) speaker_->setPaused(isSuspended);
}

void Audio::finish(int channel, bool hasCompleted) {
  // Emptying the channel here frees it before the callback runs, so the callback can start a new
  // sound on the same channel.
  auto onComplete = std::exchange(channels_[channel], {}).options.onComplete;
  if (onComplete) completions_.emplace_back(std::bind_front(std::move(onComplete), hasCompleted));
}

}  // namespace vantoro
