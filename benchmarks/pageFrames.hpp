#pragma once

#include "platform/display/nativeView.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/texture.hpp"

namespace vantoro {

/// Frames that the web pages on the stage have sent so far.
inline int pageFrames(const Stage& stage) {
  int frames = 0;
  for (const auto& object : stage.nativeLayer().children()) {
    if (const auto* view = dynamic_cast<const NativeView*>(object.get())) {
      frames += view->region()->texture->version();
    }
  }
  return frames;
}

}  // namespace vantoro
