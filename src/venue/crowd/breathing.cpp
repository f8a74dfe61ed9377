/*
 * Advances one breath for each kind and one timer for each blink. A frame moves a breath's phase
 * and stores the scale worked out from it, so readers of one kind share a value. The constructor
 * measures too, so a scale can be read before the first step.
 */
#include "venue/crowd/breathing.hpp"

#include <cmath>
#include <numbers>

#include "platform/core/random.hpp"

namespace vantoro {
namespace {

using std::numbers::pi;

constexpr double slowestBreath = 0.025;  // Radians a frame.
constexpr double breathSpread = 0.01;
constexpr double outBreathPace = 0.4;
constexpr double widthLag = 0.5;

constexpr Milliseconds blinkLength = 250ms;
constexpr int shortestGaze = 3000;
constexpr int longestGaze = 10000;

}  // namespace

Breathing::Breathing(Random& random, EditionKey edition, double defaultCharSize)
    : defaultCharSize_(defaultCharSize) {
  int kind = 0;
  for (Breath& breath : breaths_) {
    ++kind;
    breath = {.phase = -1 + 2.0 / kind,
              .speed = slowestBreath + random.fraction() * breathSpread,
              .size = getScaleOffsets(edition, kind).scale};
    measure(breath);
  }
}

void Breathing::step() {
  for (Breath& breath : breaths_) {
    // The sine falls between these phases, and at 0.4 of the speed breathing out takes 2.5 times
    // as long as breathing in.
    const bool isBreathingOut = breath.phase > pi / 2 && breath.phase < 3 * pi / 2;
    breath.phase += isBreathingOut ? breath.speed * outBreathPace : breath.speed;
    if (breath.phase >= 2 * pi) breath.phase -= 2 * pi;
    measure(breath);
  }
}

void Breathing::measure(Breath& breath) const {
  breath.scale = Vec2(defaultCharSize_ + std::sin(breath.phase - widthLag) * depth,
                      defaultCharSize_ + std::sin(breath.phase) * depth) *
                 breath.size;
}

bool Blink::advance(Milliseconds delta, Random& random) {
  blinkTime_ += delta;
  // With a gaze of 3000 ms the eyes are shut from 3000 up to 3250, where the restart opens them.
  if (blinkTime_ >= maxBlinkTime_ + blinkLength) restart(random);
  return blinkTime_ >= maxBlinkTime_;
}

void Blink::restart(Random& random) {
  blinkTime_ = {};
  maxBlinkTime_ = Milliseconds(random.between(shortestGaze, longestGaze));
}

}  // namespace vantoro
