/*
 * Runs the recharge flash through its stages, dial, tokens, bar and back to idle, on one phase
 * that restarts at 0 in each. The charge check starts a run, advance moves it on, and the glow
 * getters turn stage and phase into brightness.
 */
#include "overlay/topbar/energyFlash.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "shared/util/hsl.hpp"

namespace vantoro {
namespace {

constexpr double fullTurn = 2 * std::numbers::pi;
constexpr double leadAtPlainRate = 0.006;
constexpr Milliseconds paceUnit = 16ms;
constexpr double steadyPace = 0.3;
constexpr double wavePace = 0.5;
constexpr double lagPerToken = 0.5;
constexpr double bounceCredits = 8;
constexpr double bounceEasing = 0.3;

double glowAt(double phase) {
  return (1 - std::cos(std::clamp(phase, 0.0, fullTurn))) / 2;
}

}  // namespace

void EnergyFlash::callFlashZB(double charge, double rechargeSpeed) {
  const bool isDue = charge > 1 - leadAtPlainRate * rechargeSpeed;
  if (isDue && isArmed_) {
    stage_ = Stage::dial;
    phase_ = 0;
  }
  // Arms again once the charge has dropped back, so a first charge that is already due starts
  // nothing.
  isArmed_ = !isDue;
}

void EnergyFlash::advance(Milliseconds dt, int tokenCount) {
  // Eases by call and not by dt: towards 8 it goes 0, 2.4, 4.08.
  bounce_ += bounceEasing * ((stage_ == Stage::bar ? bounceCredits : 0) - bounce_);
  if (stage_ == Stage::idle) return;

  const bool isWave = stage_ == Stage::tokens;
  phase_ += (isWave ? wavePace : steadyPace) * (dt / paceUnit);
  // Token n lags by 0.5 n, so with 4 tokens the wave lasts a full turn plus 2. With none it ends
  // at the next call.
  const double waveEnd = tokenCount > 0 ? fullTurn + lagPerToken * tokenCount : 0;
  if (phase_ < (isWave ? waveEnd : fullTurn)) return;
  stage_ = isInDial() ? Stage::tokens : isWave ? Stage::bar : Stage::idle;
  phase_ = 0;
}

double EnergyFlash::tokenGlow(int token) const {
  return stage_ == Stage::tokens ? glowAt(phase_ - lagPerToken * token) : 0;
}

double EnergyFlash::barGlow() const {
  return stage_ == Stage::bar ? glowAt(phase_) : 0;
}

Color lightened(const Color& color, double glow) {
  if (glow <= 0) return color;
  Hsl hsl = RGBtoHSL(color);
  hsl.l = std::lerp(hsl.l, 1.0, glow);
  return HSLtoRGB(hsl);
}

}  // namespace vantoro
