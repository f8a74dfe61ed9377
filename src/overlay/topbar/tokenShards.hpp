#pragma once

#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/core/time.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

struct Context;
struct Progress;

/// The flying pieces of spent tokens, in front of everything. They outlive the blind.
class TokenShards {
public:
  enum class Kind { energy, advert };

  TokenShards(const Context& context, const Progress& progress)
      : context_(context), progress_(progress) {}

  /// Breaks a token, where it stands on the screen, into sixteen pieces laid around its bottom
  /// centre, with the sound of it.
  void shatter(const Image& token, Kind kind);
  /// Energy shards crawl until the host has explained the first question over them, and run on the
  /// frame loop's capped time; an ad token's burst runs on the time that really passed, from its
  /// first frame on.
  void update(Milliseconds dt, Milliseconds unrestrictedDt);

private:
  struct Shard {
    Owned<Image> image;
    Kind kind = Kind::energy;
    Vec2 velocity;
    double spin = 0;
    Milliseconds life{};
    bool hasMoved = false;
  };

  const Context& context_;
  const Progress& progress_;
  std::vector<Shard> shards_;
};

}  // namespace vantoro
