#pragma once

#include <filesystem>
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

/// The proportional set size of a process ("self" for this one): its own pages, and its share of
/// those that it holds with others. Zero for one that has gone.
inline double proportionalMegabytes(const std::string& process) {
  std::ifstream rollup("/proc/" + process + "/smaps_rollup");
  for (std::string line; std::getline(rollup, line);) {
    if (line.starts_with("Pss:")) return std::stod(line.substr(4)) / 1024;
  }
  return 0;
}

/// The same, over this process's child processes, which on a desktop are the web engine's.
inline double childrenProportionalMegabytes() {
  double megabytes = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream children(task.path() / "children");
    for (std::string id; children >> id;) megabytes += proportionalMegabytes(id);
  }
  return megabytes;
}

}  // namespace vantoro
