/*
 * Breaks a token into a grid of image pieces that fly apart, fall and fade. shatter() adds the
 * pieces to shards_, and update() moves them and removes those whose life has run out. Movement
 * advances by a fixed step per update, while life is counted in time, on a clock chosen by the
 * kind of shard.
 */
#include "overlay/topbar/tokenShards.hpp"

#include <fmt/format.h>

#include <utility>

#include "platform/core/random.hpp"
#include "player/progress.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr int piecesAcross = 4;
constexpr Milliseconds lifetime = 1400ms;
constexpr Milliseconds fadeTime = 400ms;
constexpr double speed = 0.3;
constexpr double gravity = 0.05;
constexpr double fastestSpin = 45;
constexpr double slowMotion = 1.0 / 50;

Color advertColor(int column, int row) {
  return column == 1 && row == 1 ? Color::bytes(242, 227, 0) : Color::bytes(99, 192, 226);
}

}  // namespace

void TokenShards::shatter(const Image& token, Kind kind) {
  context_.sound.play(Sfx::tokenShatter);
  Random& random = context_.random;
  const Bounds bounds = token.localBounds();
  const Vec2 center = token.localToContent({bounds.center().x, bounds.yMax});
  const double side = token.width / piecesAcross;
  for (int column = 0; column < piecesAcross; ++column) {
    for (int row = 0; row < piecesAcross; ++row) {
      // The offset runs from the grid's middle to the piece's middle. For a token 200 wide a side
      // is 50, so the columns lie at -75, -25, 25 and 75.
      const Vec2 offset =
          Vec2{column + 0.5, row + 0.5} * side - Vec2{token.width, token.height} / 2;
      // The velocity is the offset times a factor between 0.4 and 1, so pieces fly outwards and
      // the outer ones tend to be faster. The spin falls between -45 and 45.
      shards_.push_back(
          {.image = context_.stage.root().add<Image>(
               {.file = fmt::format("images/UI_Blind_v2_ZBtoken-{}-{}.png", column, row),
                .size = Vec2{side, side},
                .position = center + offset,
                .color =
                    kind == Kind::advert ? advertColor(column, row) : context_.images.accentColor}),
           .kind = kind,
           .velocity =
               Vec2{offset.x * random.between(4, 10), offset.y * random.between(4, 10)} / 10,
           .spin = fastestSpin * (2 * random.fraction() - 1),
           .life = lifetime});
    }
  }
}

void TokenShards::update(Milliseconds dt, Milliseconds unrestrictedDt) {
  for (Shard& shard : shards_) {
    // At this pace a life of 1400 ms lasts 70 seconds, and movement, spin and gravity slow down
    // with it.
    const bool crawls = shard.kind == Kind::energy && !progress_.tutorial.hasExplainedFirstQuestion;
    const double pace = crawls ? slowMotion : 1;
    if (shard.kind == Kind::energy) {
      shard.life -= dt * pace;
    } else if (std::exchange(shard.hasMoved, true)) {
      // The exchange yields false on a shard's first update, so that frame's time is not charged,
      // and one long frame cannot use up the burst before it has moved.
      shard.life -= unrestrictedDt;
    }
    Image& image = *shard.image;
    // A shard stays opaque until 400 ms are left, then fades evenly: at 100 ms its alpha is 0.25.
    image.alpha = std::clamp(shard.life / fadeTime, 0.0, 1.0);
    image.setPosition(image.position() + shard.velocity * (speed * pace));
    image.rotation += shard.spin * speed * pace;
    shard.velocity.y += gravity * pace;
  }
  std::erase_if(shards_, [](const Shard& shard) { return shard.life <= 0ms; });
}

}  // namespace vantoro
