#pragma once

#include <limits>

#include "platform/core/time.hpp"
#include "platform/render/pass.hpp"
#include "platform/render/shaders.hpp"
#include "platform/render/textureStore.hpp"

namespace vantoro {

/// What custom effects are told about the frame.
struct EffectInputs {
  Milliseconds time{};
  double contentScale = 1;
};

/// Hands a pass to OpenGL, one call for each batch: all of them, or those from `first` up to
/// `end`. Only a run from the first batch clears the surface.
void drawPass(const Pass& pass, const EffectInputs& inputs, Shaders& shaders,
              TextureStore& textures, std::size_t first = 0,
              std::size_t end = std::numeric_limits<std::size_t>::max());

}  // namespace vantoro
