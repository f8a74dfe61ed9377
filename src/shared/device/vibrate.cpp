/*
 * Each pattern is a list of milliseconds that alternates pause and buzz, beginning with a pause of
 * 0 so that it starts at once. All pass through play(), which checks the device and the player's
 * setting.
 */
#include "shared/device/vibrate.hpp"

#include "platform/platform.hpp"
#include "platform/services/sensors.hpp"
#include "platform/services/services.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/playerSettings.hpp"

namespace vantoro {

// The vibrator is dereferenced on every platform, so the service must exist even where it goes
// unused.
Vibrate::Vibrate(Platform& platform, const GameConfig& config, const PlayerSettings& settings)
    : vibrator_(*platform.services.vibrator),
      settings_(settings),
      hasVibrator_(config.isAndroid() && vibrator_.isAvailable()) {}

void Vibrate::tick() const {
  play({0, 10});
}

void Vibrate::questionTimeout() const {
  play({0, 100});
}

void Vibrate::wrongAnswer() const {
  play({0, 200});
}

// Eight buzzes of 10 ms, then nine that fade from 9 to 1, with 50 ms between them: 925 ms in all.
void Vibrate::collectCan() const {
  play({0, 10, 50, 10, 50, 10, 50, 10, 50, 10, 50, 10, 50, 10, 50, 10, 50,
        9, 50, 8,  50, 7,  50, 6,  50, 5,  50, 4,  50, 3,  50, 2,  50, 1});
}

// Buzzes swell from 10 to 60 ms while the pauses shrink from 100, then both run back.
void Vibrate::correctAnswer() const {
  play({0,  10, 100, 20, 90, 30, 80, 40, 70, 50, 60, 60, 60, 60, 60,  60,
        60, 60, 60,  60, 50, 60, 60, 50, 70, 40, 80, 30, 90, 20, 100, 10});
}

void Vibrate::play(const std::vector<int>& pattern) const {
  if (hasVibrator_ && settings_.canVibrate) vibrator_.vibrate(pattern);
}

}  // namespace vantoro
