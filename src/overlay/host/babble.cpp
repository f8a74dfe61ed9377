/*
 * Plays random voice clips one after another, with a pause between them, while the caller's
 * predicate holds. step() starts a clip or waits to ask again; a clip's end and a failed start
 * both come back to it through stepSoon(), so the loop runs until stop().
 */
#include "overlay/host/babble.hpp"

#include <fmt/format.h>

#include "platform/core/random.hpp"
#include "platform/platform.hpp"
#include "shared/device/sound.hpp"
#include "shared/state/context.hpp"

namespace vantoro {
namespace {

constexpr int clipCount = 27;
constexpr int voiceChannel = 30;
constexpr Milliseconds breath = 250ms;

}  // namespace

Babble::Babble(const Context& context) : context_(context), scope_(context.scheduler) {}

void Babble::start(std::function<bool()> hasWords) {
  hasWords_ = std::move(hasWords);
  if (playing_) return;
  next_.cancel();
  step();
}

void Babble::stop() {
  scope_.clear();
  hasWords_ = nullptr;
  // Emptied as well as stopped, since start() returns early while playing_ is set.
  if (const auto clip = std::exchange(playing_, {})) context_.platform.audio.stop(*clip);
}

void Babble::step() {
  if (!hasWords_()) return stepSoon();

  // lastClip_ starts at 0, below the range drawn, so the first draw is free.
  const int previous = lastClip_;
  while (lastClip_ == previous) lastClip_ = context_.random.between(1, clipCount);
  const SoundHandle clip = context_.platform.audio.load(
      fmt::format("audio/pemble/Robish_1_{:02}.{}", lastClip_, context_.sound.getFormat()));
  playing_ = context_.sound.play(
      clip, {.channel = voiceChannel, .onComplete = scope_.guard([this](bool) { stepSoon(); })});
  if (!playing_) stepSoon();
}

void Babble::stepSoon() {
  playing_.reset();
  next_ = scope_.after(breath, [this] { step(); });
}

}  // namespace vantoro
