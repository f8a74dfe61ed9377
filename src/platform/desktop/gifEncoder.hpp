#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/time.hpp"
#include "platform/display/pixels.hpp"

namespace vantoro {

struct GifFrame {
  std::shared_ptr<const Pixels> picture;
  Milliseconds time{};  ///< How long it shows, in hundredths of a second at the finest.
};

/// The frames as an animated GIF that plays for ever, on the first frame's size: a frame of
/// another size is fitted into it, on black. Each frame has a palette of its own. What is
/// transparent turns black.
///
/// Costs tens of milliseconds a frame: call it on a thread of its own. None when there is no frame
/// or the encoder fails.
std::optional<std::string> encodeGif(const std::vector<GifFrame>& frames);

/// The picture scaled, its shape kept, to lie in the middle of a black one of that size.
Pixels fitInto(const Pixels& picture, int width, int height);

}  // namespace vantoro
