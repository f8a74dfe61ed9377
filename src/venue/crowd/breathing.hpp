#pragma once

#include <array>

#include "platform/core/geometry.hpp"
#include "platform/core/time.hpp"
#include "venue/crowd/people.hpp"

namespace vantoro {

class Random;

/// The slow swell of the figures. All of one kind breathe in step.
class Breathing {
public:
  /// How far a scale swings either way.
  static constexpr double depth = 0.011;

  Breathing(Random& random, EditionKey edition, double defaultCharSize);

  /// One frame.
  void step();
  /// The present scales of a person of that kind.
  Vec2 scaleOf(int kind) const { return breaths_.at(kind - 1).scale; }

private:
  struct Breath {
    double phase = 0;
    double speed = 0;
    double size = 1;  // The edition's adjustment.
    Vec2 scale;
  };

  void measure(Breath& breath) const;

  double defaultCharSize_;
  std::array<Breath, maxKinds> breaths_;
};

/// When one figure's eyes are shut: for a moment, every few seconds.
class Blink {
public:
  explicit Blink(Random& random) { restart(random); }

  /// True while they are.
  bool advance(Milliseconds delta, Random& random);

private:
  void restart(Random& random);

  Milliseconds blinkTime_{};
  Milliseconds maxBlinkTime_{};
};

}  // namespace vantoro
