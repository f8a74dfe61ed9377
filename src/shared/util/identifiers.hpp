#pragma once

#include <string>

namespace vantoro {

// Both draw on the system's random source, so that two installs never share an id.

/// 32 letters and digits.
std::string newDeviceID();

/// Groups of 8, 4, 4, 4 and 12 of the characters A to F and 1 to 9.
std::string newGuid();

}  // namespace vantoro
