#pragma once

#include "sounds/samples.hpp"

namespace vantoro::content {

/// Makes a raw sound fit for the game: rumble and the silence at its end removed, both ends faded
/// so that they cannot click, and its loudest fifth of a second brought to `loudness` decibels of
/// full scale, or as near as its peaks allow. Throws ContentError for silence.
Samples mastered(Samples samples, double loudness);

}  // namespace vantoro::content
