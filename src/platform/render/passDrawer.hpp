#pragma once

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

/// Hands a pass to OpenGL, one call for each batch.
void drawPass(const Pass& pass, const EffectInputs& inputs, Shaders& shaders,
              TextureStore& textures);

}  // namespace vantoro
