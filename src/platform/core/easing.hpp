#pragma once

namespace vantoro {

/// Maps the share of a transition's time that has passed to the share of the way covered.
using Easing = double (*)(double);

/// The standard Penner equations. Each gives exactly 0 at 0 and, but for the loop, 1 at 1.
namespace easing {

double linear(double t);

/// There at half time and back at the end, at an even pace.
double continuousLoop(double t);

double inSine(double t);
double inQuad(double t);
double inCubic(double t);
double inQuart(double t);
double inQuint(double t);
double inExpo(double t);
double inCirc(double t);
double inBack(double t);
double inElastic(double t);
double inBounce(double t);

/// The curve run backwards.
template <Easing in>
double out(double t) {
  return 1 - in(1 - t);
}

/// One curve for each half of the way.
template <Easing first, Easing second>
double joined(double t) {
  return t < 0.5 ? first(2 * t) / 2 : (1 + second(2 * t - 1)) / 2;
}

inline constexpr Easing outSine = out<inSine>;
inline constexpr Easing outQuad = out<inQuad>;
inline constexpr Easing outCubic = out<inCubic>;
inline constexpr Easing outQuart = out<inQuart>;
inline constexpr Easing outQuint = out<inQuint>;
inline constexpr Easing outExpo = out<inExpo>;
inline constexpr Easing outCirc = out<inCirc>;
inline constexpr Easing outBack = out<inBack>;
inline constexpr Easing outElastic = out<inElastic>;
inline constexpr Easing outBounce = out<inBounce>;

inline constexpr Easing inOutSine = joined<inSine, outSine>;
inline constexpr Easing inOutQuad = joined<inQuad, outQuad>;
inline constexpr Easing inOutCubic = joined<inCubic, outCubic>;
inline constexpr Easing inOutQuart = joined<inQuart, outQuart>;
inline constexpr Easing inOutQuint = joined<inQuint, outQuint>;
inline constexpr Easing inOutExpo = joined<inExpo, outExpo>;
inline constexpr Easing inOutCirc = joined<inCirc, outCirc>;
inline constexpr Easing inOutBounce = joined<inBounce, outBounce>;
double inOutBack(double t);
double inOutElastic(double t);

inline constexpr Easing outInSine = joined<outSine, inSine>;
inline constexpr Easing outInQuad = joined<outQuad, inQuad>;
inline constexpr Easing outInCubic = joined<outCubic, inCubic>;
inline constexpr Easing outInQuart = joined<outQuart, inQuart>;
inline constexpr Easing outInQuint = joined<outQuint, inQuint>;
inline constexpr Easing outInExpo = joined<outExpo, inExpo>;
inline constexpr Easing outInCirc = joined<outCirc, inCirc>;
inline constexpr Easing outInBack = joined<outBack, inBack>;
inline constexpr Easing outInElastic = joined<outElastic, inElastic>;
inline constexpr Easing outInBounce = joined<outBounce, inBounce>;

}  // namespace easing
}  // namespace vantoro
