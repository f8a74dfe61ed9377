#pragma once

#include <span>

#include "platform/core/color.hpp"
#include "platform/core/geometry.hpp"
#include "platform/core/time.hpp"

namespace vantoro {

class Random;

/// How the sequins cover a board. Each is a little wider than the nominal 8 units, and two
/// columns more than fit run on past the board's right end, so that no gap shows at the edge of a
/// screen that is wider than the canvas.
struct SequinGrid {
  static constexpr int rows = 8;

  /// `screenMargin` is how far the screen's origin lies beyond the canvas's, 0 or less.
  SequinGrid(Vec2 board, double screenMargin);

  int columns = 0;
  Vec2 sequinSize;
  double frameWidth = 0;  ///< Of the row that the sequins stand in, which is wider than the board.
};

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
