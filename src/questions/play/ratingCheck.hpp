#pragma once

namespace vantoro {

struct Globals;

/// True once in a player's life: when the seats filled reach `nextRateMe`, raised to a whole
/// hundred, unless ratings are refused or switched off. The caller then saves, and asks.
bool takeDueRating(Globals& globals);

}  // namespace vantoro
