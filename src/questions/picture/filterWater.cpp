/*
 * Supplies the shader for `waterEffectName` and registers it with the stage. For each pixel it
 * compares the wave height at one point with that at two neighbours, and the resulting slope both
 * shifts the texture lookup and changes the brightness.
 */
#include "questions/picture/filterWater.hpp"

#include "platform/display/stage.hpp"

namespace vantoro {
namespace {

// Three height samples, each with five waves and an outer cosine, make the 18 cosines, so one more
// wave adds three. With `u_parameter` at 0 the brightness is 1, which `pow` leaves at 1, so only
// the rippling remains.
constexpr const char* source = R"(
const float pace = 1.3;
const float waveDrift = 0.2;
const vec2 commonDrift = vec2(0.1, 0.05);
const int waveCount = 5;
const float angleStep = 6.28318531 / 11.0;
const float frequency = 3.0;
const float amplitude = 3.0;
const float slopeStrength = 0.5;
const float slopeDivisor = 30.0;
const float brightnessGain = 250.0;
const float highlightThreshold = 0.0012;
const float highlightGain = 200000.0;

float waveHeight(vec2 point, float t) {
  float sum = 0.0;
  for (int wave = 0; wave < waveCount; ++wave) {
    float angle = float(wave) * angleStep;
    vec2 direction = vec2(cos(angle), -sin(angle));
    sum += amplitude * cos(frequency * dot(point + t * (waveDrift * direction + commonDrift), direction));
  }
  return cos(sum);
}

vec4 effect(vec2 uv) {
  float t = u_time * pace;
  vec2 scale = vec2(u_contentScale);
  vec2 point = uv / scale;
  vec2 reach = scale / slopeDivisor;
  vec2 beside = vec2(waveHeight(point + vec2(reach.x, 0.0), t),
                     waveHeight(point + vec2(0.0, reach.y), t));
  vec2 slope = slopeStrength * (waveHeight(point, t) - beside) / slopeDivisor;

  float brightness = 1.0 + slope.x * slope.y * brightnessGain * u_parameter;
  vec2 crest = slope - highlightThreshold;
  if (crest.x > 0.0 && crest.y > 0.0) brightness = pow(brightness, crest.x * crest.y * highlightGain);

  vec4 color = texture2D(u_texture, point + 2.0 * vec2(slope.x, -slope.y));
  return vec4(color.rgb * brightness, color.a);
}
)";

}  // namespace

void defineWaterEffect(Stage& stage) {
  stage.defineEffect(waterEffectName, source);
}

}  // namespace vantoro
