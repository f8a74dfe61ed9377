#pragma once

#include "platform/core/geometry.hpp"
#include "platform/core/numbered.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

class Random;

/// The picture edition's splash background: a mosaic of coloured tiles that fills the screen. The
/// members tell where the tiles lie that the rest of the splash is laid on.
struct SplashBG {
  SplashBG(Group& parent, const Bounds& screen, Random& random);

  Bounds vnLogo;
  Bounds gamename;
  Bounds partnerLogo;
  Bounds tip;
  Bounds counter;
  Numbered<Bounds> images;
};

}  // namespace vantoro
