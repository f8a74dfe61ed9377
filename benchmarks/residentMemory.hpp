#pragma once

#include <fstream>
#include <string>

namespace vantoro {

/// What this process holds in memory now, by the kernel's record of it.
inline double residentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

}  // namespace vantoro
