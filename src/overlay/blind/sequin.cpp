/*
 * Works out the size and number of the sequins on a board, and fades each from one random palette
 * colour to the next, every fade starting where the last one ended.
 */
#include "overlay/blind/sequin.hpp"

#include <cmath>

#include "platform/core/random.hpp"

namespace vantoro {
namespace {

constexpr int shortestFadeMs = 450;
constexpr int longestFadeMs = 2050;

constexpr double nominalWidth = 40;
constexpr double frameOverhang = 100;

}  // namespace

SequinGrid::SequinGrid(Vec2 board, double screenMargin)
    : frameWidth(board.x + screenMargin + frameOverhang) {
  // A board 400 wide with no margin has a frame of 500 and 10 nominal columns, which makes 12
  // columns of 50.
  const double nominalColumns = board.x / nominalWidth;
  columns = static_cast<int>(std::floor(nominalColumns)) + 2;
  sequinSize = {frameWidth / nominalColumns, board.y / rows};
}

Sequin::Sequin(std::span<const Color> palette, Random& random)
    : palette_(palette), next_(random.between(0, static_cast<int>(palette.size()) - 1)) {
  startFade(random);
  elapsed_ = Milliseconds(random.between(0, static_cast<int>(length_.count())));
}

void Sequin::advance(Milliseconds dt, Random& random) {
  elapsed_ += dt;
  if (elapsed_ > length_) startFade(random);
}

void Sequin::startFade(Random& random) {
  const auto colors = static_cast<int>(palette_.size());
  current_ = next_;
  // Never repeats the current colour: from 3 of 5, adding 1 to 4 gives 4, 0, 1 or 2.
  next_ = (current_ + random.between(1, colors - 1)) % colors;
  length_ = Milliseconds(random.between(shortestFadeMs, longestFadeMs));
  elapsed_ = {};
}

}  // namespace vantoro
