/*
 * Plays the drain sound for a given time, then stops it, cheers unless this is the picture quiz,
 * and vibrates if audio may play. The sound may not have started, so its handle is checked first.
 */
#include "questions/play/drainSound.hpp"

#include "platform/audio/audio.hpp"
#include "platform/core/random.hpp"
#include "platform/platform.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/device/sound.hpp"
#include "shared/device/vibrate.hpp"
#include "shared/state/context.hpp"
#include "shared/state/playerSettings.hpp"

namespace vantoro {

DrainSound::DrainSound(const Context& context) : context_(context), scope_(context.scheduler) {}

void DrainSound::playDrain(Milliseconds duration) {
  scope_.after(duration, [this, drain = context_.sound.play(Sfx::drain)] {
    if (drain) context_.platform.audio.stop(*drain);
    if (!context_.unique.isPictureQuiz) cheer();
    if (context_.settings.canPlayAudio) context_.vibrate.correctAnswer();
  });
}

void DrainSound::cheer() {
  const auto& cheers = context_.sound.variants(Sfx::cheers);
  const int count = static_cast<int>(cheers.size());
  if (count == 0) return;
  // A step of 1 to count - 1 never leads back to the same cheer: of 5 cheers, after number 3, a
  // step of 2 gives 0.
  lastCheer_ = lastCheer_ ? (*lastCheer_ + context_.random.between(1, count - 1)) % count
                          : context_.random.between(0, count - 1);
  context_.sound.play(cheers[*lastCheer_]);
}

}  // namespace vantoro
