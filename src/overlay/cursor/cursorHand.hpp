#pragma once

#include "platform/core/geometry.hpp"
#include "platform/display/image.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

struct Context;

/// The picture of the cursor: a hand whose position is its fingertip. It starts transparent.
class CursorHand {
public:
  CursorHand(const Context& context, Vec2 position);

  /// Where it is heading.
  Vec2 target;

  const Ref<Image>& image() const { return image_.ref(); }
  /// One frame of the way.
  void glide();
  void jumpTo(Vec2 position);
  void setMirrored(bool isMirrored);
  void fadeTo(double alpha, Milliseconds time);

private:
  Owned<Image> image_;
  Scope scope_;
};

}  // namespace vantoro
