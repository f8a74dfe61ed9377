#pragma once

#include <functional>

#include "platform/display/image.hpp"

namespace vantoro {

/// The picture of one of the device's own views, like a web page, shown in the stage's native
/// layer from a streamed texture. It takes the touches that fall on it as any object does, and the
/// mouse wheel over it besides, so that neither reaches the game beneath.
class NativeView : public Image {
public:
  using Image::Image;

  /// Forwards goes towards the top, as on a list. `point` is in content units.
  std::function<void(double notches, Vec2 point)> onWheel;
};

}  // namespace vantoro
