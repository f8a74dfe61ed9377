#pragma once

#include <filesystem>
#include <string>

#include "platform/device/device.hpp"

namespace vantoro {

// What the desktop says of its user. A folder is empty when the user has no home.

std::filesystem::path userDataFolder();
std::filesystem::path userConfigFolder();
std::filesystem::path userPicturesFolder();
Locale userLocale();

/// Derived from the machine's own id, which it does not give away.
std::string deviceIdOfMachine();

/// Empty when it is not set.
std::string environmentValue(const char* name);

}  // namespace vantoro
