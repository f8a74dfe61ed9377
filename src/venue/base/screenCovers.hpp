#pragma once

#include "platform/display/ref.hpp"

namespace vantoro {

struct Context;

/// The two plates that the scene lends to pop-ups. Both swallow touches while they are in use.
class ScreenCovers {
public:
  ScreenCovers(const Context& context, Group& parent);

  /// Fits both to the screen as it is now.
  void layOut() const;

  /// Invisible, over the top bar; it takes touches while a question is open.
  Ref<Rect> topStrip;
  /// Darkens the whole screen once it is faded in.
  Ref<Rect> dimmer;

private:
  const Context& context_;
};

}  // namespace vantoro
