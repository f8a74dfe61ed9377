#pragma once

#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/core/time.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

struct Context;

/// The flying pieces of spent tokens, in front of everything. They outlive the blind.
class TokenShards {
public:
  enum class Kind { energy, advert };

  explicit TokenShards(const Context& context) : context_(context) {}

  /// Breaks a token, where it stands on the screen, into sixteen pieces, with the sound of it.
  void shatter(const Image& token, Kind kind);
  /// Energy shards crawl until the host has explained the first question over them.
  void update(Milliseconds dt);

private:
  struct Shard {
    Owned<Image> image;
    Kind kind = Kind::energy;
    Vec2 velocity;
    double spin = 0;
    Milliseconds life{};
  };

  const Context& context_;
  std::vector<Shard> shards_;
};

}  // namespace vantoro
