#pragma once

namespace vantoro {

class Stage;

inline constexpr const char* waterEffectName = "filter.vantoro.water";

/// Registers the effect that makes a texture ripple like a liquid: it is shifted by the slopes of a
/// moving field of waves, and brightened on their crests. The effect's parameter, 0 to 1, is the
/// strength of the brightening. It needs high-precision shaders, and costs 18 cosines a pixel.
void defineWaterEffect(Stage& stage);

}  // namespace vantoro
