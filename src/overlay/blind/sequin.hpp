#pragma once

#include <span>

#include "platform/core/color.hpp"
#include "platform/core/time.hpp"

namespace vantoro {

class Random;

/// One sequin's endless fade from colour to colour of a palette, which must not be empty.
class Sequin {
public:
  /// Starts somewhere along a fade.
  Sequin(std::span<const Color> palette, Random& random);

  void advance(Milliseconds dt, Random& random);
  Color color() const { return mix(palette_[current_], palette_[next_], elapsed_ / length_); }

private:
  void startFade(Random& random);

  std::span<const Color> palette_;
  int current_ = 0;
  int next_ = 0;
  Milliseconds length_{};
  Milliseconds elapsed_{};
};

}  // namespace vantoro
