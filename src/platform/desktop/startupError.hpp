#pragma once

#include <stdexcept>

namespace vantoro {

/// Why the game cannot start, in one line for the player. It never leaves runOnDesktop().
struct StartupError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace vantoro
