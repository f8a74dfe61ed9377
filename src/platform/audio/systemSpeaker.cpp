/*
 * Plays clips through OpenAL on one background thread, so that callers never wait for the device
 * or a decoder. Each Speaker call wraps its arguments in a closure and queues it under a mutex.
 * The thread takes the closures one by one and runs them on a Mixer that it alone owns, which is
 * why Mixer has no lock. Without a device, orders are taken and dropped, while preparations still
 * measure their clips.
 */
#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <thread>

#include "platform/audio/speaker.hpp"
#include "platform/core/cHandle.hpp"
#include "platform/files/descriptor.hpp"

namespace vantoro {
namespace {

using ClipRef = std::shared_ptr<const SoundClip>;

/// The OpenAL device with a source for each channel and a buffer for each clip.
class Mixer {
public:
  Mixer() : device_(alcOpenDevice(nullptr)) {
    if (device_) context_.reset(alcCreateContext(device_.get(), nullptr));
    if (context_) alcMakeContextCurrent(context_.get());
    keepDescriptorsFromChildren();  // Those of the sound system's connection.
  }
  // Sources go first, because OpenAL refuses to delete a buffer that a source still holds. The
  // context must not be current when the members are destroyed after this.
  ~Mixer() {
    if (!isOpen()) return;
    for (auto& [channel, voice] : voices_) alDeleteSources(1, &voice.source);
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
  }

  bool isOpen() const { return context_ != nullptr; }

  ALuint bufferOf(const ClipRef& clip) {
    // A clip that could not be decoded is found here too, as buffer 0, so it is not decoded again.
    if (const auto found = buffers_.find(clip); found != buffers_.end()) return found->second;
    dropUnusedBuffers();
    ALuint& buffer = buffers_[clip];
    const Samples samples = clip->decode();
    if (samples.values.empty()) return buffer;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(std::int16_t)), samples.rate);
    return buffer;
  }

  void play(int channel, const ClipRef& clip, int loops, double volume, double pitch) {
    stop(channel);
    const ALuint buffer = bufferOf(clip);
    if (buffer == 0) return;
    Voice& voice = voiceOf(channel);
    voice.clip = clip;
    // The clip is queued once more than `loops`: 0 queues it once, 2 three times. A negative count
    // queues it once and leaves the repeating to AL_LOOPING.
    for (int turn = 0; turn <= std::max(loops, 0); ++turn) {
      alSourceQueueBuffers(voice.source, 1, &buffer);
    }
    // Set on every play, since the source may still be looping from the channel's last clip.
    alSourcei(voice.source, AL_LOOPING, loops < 0 ? AL_TRUE : AL_FALSE);
    adjust(channel, volume, pitch);
    alSourcePlay(voice.source);
  }

  void adjust(int channel, double volume, double pitch) {
    alSourcef(voiceOf(channel).source, AL_GAIN, static_cast<float>(std::clamp(volume, 0.0, 1.0)));
    alSourcef(voiceOf(channel).source, AL_PITCH, static_cast<float>(pitch));
  }

  void stop(int channel) {
    Voice& voice = voiceOf(channel);
    alSourceStop(voice.source);
    // Detaches the whole queue, which OpenAL allows only once the source has stopped. Only then
    // may the clip be let go.
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.clip.reset();
  }

  void setPaused(bool isPaused) {
    for (const auto& [channel, voice] : voices_) {
      ALint state = 0;
      alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
      // The state is checked so that resuming leaves finished sources alone; playing those would
      // start them again.
      if (isPaused && state == AL_PLAYING) alSourcePause(voice.source);
      if (!isPaused && state == AL_PAUSED) alSourcePlay(voice.source);
    }
  }

private:
  struct Voice {
    ALuint source = 0;
    ClipRef clip;  // Keeps the buffer while the source holds it.
  };

  Voice& voiceOf(int channel) {
    Voice& voice = voices_[channel];
    if (voice.source == 0) alGenSources(1, &voice.source);
    return voice;
  }

  // Forgets clips that nobody owns any more. A voice owns its clip until it is stopped, so no
  // buffer goes while a source holds it.
  void dropUnusedBuffers() {
    std::erase_if(buffers_, [](const auto& entry) {
      const bool isUnused = entry.first.expired();
      if (isUnused) alDeleteBuffers(1, &entry.second);
      return isUnused;
    });
  }

  // Declared before the context, so that it is closed after the context is destroyed.
  CHandle<ALCdevice, alcCloseDevice> device_;
  CHandle<ALCcontext, alcDestroyContext> context_;
  std::map<int, Voice> voices_;
  // Weak keys let clips die. Ordering them by owner keeps an expired key in its place in the map.
  std::map<std::weak_ptr<const SoundClip>, ALuint, std::owner_less<>> buffers_;
};

/// Runs the mixer on a thread of its own, which decodes clips whenever it has no other orders.
class SystemSpeaker : public Speaker {
public:
  void prepare(const ClipRef& clip) override {
    post(preparations_, [clip](Mixer& mixer) {
      // Comes before the check, so that the duration is cached even when there is no device.
      clip->duration();
      if (mixer.isOpen()) mixer.bufferOf(clip);
    });
  }
  void play(int channel, const ClipRef& clip, int loops, double volume, double pitch) override {
    order([=](Mixer& mixer) { mixer.play(channel, clip, loops, volume, pitch); });
  }
  void adjust(int channel, double volume, double pitch) override {
    order([=](Mixer& mixer) { mixer.adjust(channel, volume, pitch); });
  }
  void stop(int channel) override {
    order([=](Mixer& mixer) { mixer.stop(channel); });
  }
  void setPaused(bool isPaused) override {
    order([=](Mixer& mixer) { mixer.setPaused(isPaused); });
  }

private:
  using Work = std::function<void(Mixer&)>;

  // The check is made when the work runs, as only the thread knows whether the device opened.
  void order(Work work) {
    post(orders_, [work = std::move(work)](Mixer& mixer) {
      if (mixer.isOpen()) work(mixer);
    });
  }

  void post(std::deque<Work>& queue, Work work) {
    const std::scoped_lock lock(mutex_);
    queue.push_back(std::move(work));
    hasWork_.notify_one();
  }

  /// Empty when the thread is to end.
  Work takeWork(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    hasWork_.wait(lock, stop, [this] { return !orders_.empty() || !preparations_.empty(); });
    // Checked before the queues, so work still waiting at the end is dropped.
    if (stop.stop_requested()) return {};
    // Orders overtake preparations. If a clip is played before its preparation ran, play decodes
    // it and the preparation then finds the buffer.
    std::deque<Work>& queue = orders_.empty() ? preparations_ : orders_;
    Work work = std::move(queue.front());
    queue.pop_front();
    return work;
  }

  std::mutex mutex_;
  std::condition_variable_any hasWork_;
  std::deque<Work> orders_;
  std::deque<Work> preparations_;
  // Must stay the last member: it starts once the mutex and queues exist, and is stopped and
  // joined before they are destroyed.
  std::jthread thread_{[this](const std::stop_token& stop) {
    Mixer mixer;
    while (const Work work = takeWork(stop)) work(mixer);
  }};
};

}  // namespace

std::unique_ptr<Speaker> openSystemSpeaker() {
  return std::make_unique<SystemSpeaker>();
}

}  // namespace vantoro
