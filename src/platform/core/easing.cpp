/*
 * Computes the curves of the easing functions, mostly as "in" forms from which the header's
 * templates derive the rest.
 */
#include "platform/core/easing.hpp"

#include <cmath>
#include <numbers>

namespace vantoro::easing {
namespace {

constexpr double backOvershoot = 1.70158;
constexpr double elasticPeriod = 0.3;

// Dips below 0 before it rises: with the usual overshoot, t = 0.5 gives about -0.088.
double back(double t, double overshoot) {
  return t * t * (t + overshoot * (t - 1));
}

double elastic(double t, double period) {
  // Without this the curve would start at about -0.0005 instead of 0.
  if (t <= 0 || t >= 1) return t;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi / period);
}

// The two-sided forms swing wider, so that each half overshoots as far as a one-sided curve.
double wideBack(double t) {
  return back(t, backOvershoot * 1.525);
}
double wideElastic(double t) {
  return elastic(t, elasticPeriod * 1.5);
}

/// Height left to a ball dropped at t = 0 that has come to rest at t = 1.
double bouncingBall(double t) {
  // Time is stretched to 2.75 units. Each peak height is the square of half its arc's width, so
  // arcs meet the ground at both ends: the one from 1 to 2 peaks at 0.5 * 0.5 = 0.25.
  const auto arc = [time = t * 2.75](double peakTime, double peakHeight) {
    return peakHeight - (time - peakTime) * (time - peakTime);
  };
  if (t < 1 / 2.75) return arc(0, 1);
  if (t < 2 / 2.75) return arc(1.5, 0.25);
  if (t < 2.5 / 2.75) return arc(2.25, 0.0625);
  return arc(2.625, 0.015625);
}

}  // namespace

double linear(double t) {
  return t;
}
double continuousLoop(double t) {
  return 1 - std::abs(2 * t - 1);
}

double inSine(double t) {
  // The computed cosine of a quarter turn is not quite 0, so the end is set.
  return t >= 1 ? 1 : 1 - std::cos(t * std::numbers::pi / 2);
}
double inQuad(double t) {
  return t * t;
}
double inCubic(double t) {
  return t * t * t;
}
double inQuart(double t) {
  return t * t * t * t;
}
double inQuint(double t) {
  return t * t * t * t * t;
}
double inExpo(double t) {
  return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}
double inCirc(double t) {
  return 1 - std::sqrt(1 - t * t);
}
double inBack(double t) {
  return back(t, backOvershoot);
}
double inElastic(double t) {
  return elastic(t, elasticPeriod);
}
double inBounce(double t) {
  return bouncingBall(1 - t);
}

double inOutBack(double t) {
  return joined<wideBack, out<wideBack>>(t);
}
double inOutElastic(double t) {
  return joined<wideElastic, out<wideElastic>>(t);
}

}  // namespace vantoro::easing
