#pragma once

#include "platform/core/color.hpp"
#include "platform/core/time.hpp"

namespace vantoro {

/// The flash that announces recharged credits: it leaves the dial, runs along the tokens and ends
/// by lighting up the bar, which swells for a moment.
class EnergyFlash {
public:
  /// Starts the flash once in each recharge step, as the charge (0 to 1) nears its end. The faster
  /// the recharge, which is 1 at the plain rate, the earlier.
  void callFlashZB(double charge, double rechargeSpeed);
  void advance(Milliseconds dt, int tokenCount);

  bool isInDial() const { return stage_ == Stage::dial; }
  /// From 0, the plain colour, to 1, white.
  double tokenGlow(int token) const;
  double barGlow() const;
  /// Credits to add to the length of the bar.
  double bounce() const { return bounce_; }

private:
  enum class Stage { idle, dial, tokens, bar };

  Stage stage_ = Stage::idle;
  double phase_ = 0;  // One flash is a full turn, in radians.
  bool isArmed_ = false;
  double bounce_ = 0;
};

/// The colour with its lightness taken that share of the way to white.
Color lightened(const Color& color, double glow);

}  // namespace vantoro
